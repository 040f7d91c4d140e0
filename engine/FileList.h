// The entries of one folder that match one extension: at most 127 full paths.
#pragma once

class KFileList {
public:
    static const int capacity = 128; // the last slot always stays null

    char* entries[capacity];
    int count;
    int cursor;
    bool valid;

    KFileList();

    // Clears, then lists folder + "*." + extension ("*.*" when extension is null).
    // The folder path ends with a separator.
    void List(const char* folder, const char* extension);
    // The next path, or null when the list is not valid or every path was returned.
    const char* Next();
    void Clear();
};
