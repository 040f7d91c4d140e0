// Records message boxes instead of showing them (a real box would block the test).
#pragma once

#include <string>
#include <vector>

#include "platform/boxes.h"

struct RecordedBox {
    std::string caption;
    std::string text;
    UINT type;
};

// Installs Record as the message-box hook on construction, clearing the shared list, and puts the
// previous hook back on destruction. The list is a function-local static because Record is a plain
// function pointer with no object.
class BoxRecorder {
public:
    BoxRecorder() : previous(GetMessageBoxRecorder()) {
        Boxes().clear();
        SetMessageBoxRecorder(Record);
    }
    ~BoxRecorder() { SetMessageBoxRecorder(previous); }

    const std::vector<RecordedBox>& boxes() const { return Boxes(); }

private:
    MessageBoxRecorder previous;

    static std::vector<RecordedBox>& Boxes() {
        static std::vector<RecordedBox> recorded;
        return recorded;
    }
    static int Record(const char* text, const char* caption, UINT type) {
        // A null caption or text is stored as an empty string. IDOK is returned as if the user had
        // pressed OK.
        Boxes().push_back({caption ? caption : "", text ? text : "", type});
        return IDOK;
    }
};
