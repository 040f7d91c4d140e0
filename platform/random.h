// The game-wide random generator, with the Windows C library's range: 0..32767.
// Every random draw of the game goes through it, so a seed makes a run repeatable.
#pragma once

#define GAME_RAND_MAX 32767

int GameRand();
void GameSrand(unsigned seed);
