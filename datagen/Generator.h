// Each kind of content registers one generator; datagen runs them all in name order,
// each writing its files below the data-set folder. Every generator seeds its own
// random numbers, so every build writes the same files.
#pragma once

#include <string>

typedef void (*GeneratorFn)(const std::string& datasetDir);

// Registers a generator at start-up; use through REGISTER_GENERATOR.
bool RegisterGenerator(const char* name, GeneratorFn generate);

#define REGISTER_GENERATOR(name, fn) static const bool registered_##name = RegisterGenerator(#name, fn)

// Creates a folder and its parents; throws std::runtime_error when it cannot.
void MakeFolder(const std::string& path);

// Runs every registered generator in name order into datasetDir (ending in '/').
void RunAllGenerators(const std::string& datasetDir);
