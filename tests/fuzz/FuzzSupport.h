// What every fuzz target shares: its input written to a file that the reader opens as
// start-up would, boxes recorded instead of shown, the console silenced, and the
// generated data set for readers that need other resources loaded first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A private folder for this process's inputs, ending in '/'.
const std::string& FuzzFolder();
// Writes the input as FuzzFolder() + name and returns that path.
std::string WriteFuzzInput(const char* name, const uint8_t* data, size_t size);
// A path in the generated data set, e.g. DataSetPath("auto/").
std::string DataSetPath(const char* relative);
// Boxes shown since the process started (each is checked, then counted).
unsigned long RecordedBoxCount();
