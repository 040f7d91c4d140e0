// Pieces of a car's drawing that the player's car and the traffic share.
#pragma once

#include <GL/gl.h>

// The body's list with its texture on unit 0 under the environment map on unit 1,
// which slides across the body as the camera turns. Needs the multitexture entry point.
void CallBodyWithReflection(GLuint bodyList, GLuint bodyTexture);

// Turns a wheel model already moved to wheel mount k (0 and 1 front left and right, 2
// and 3 rear): its axle (model z) across the car, steered by steer degrees when it is
// a front wheel and rolled by roll degrees. One wheel model serves all four, so the
// right-hand wheels are turned the other way round and their steering and roll negated.
void TurnWheel(int k, float steer, float roll);
