// Records the GL calls of the unit-test program instead of sending them anywhere, so
// that tests can check what a draw issues and in which order. The unit-test program
// links its own definitions of these GL entry points (tests/unit/gl_recorder.cpp); they
// do nothing while no recorder is alive, as GL does without a context.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct GlCall {
    std::string name;         // the GL function's name, e.g. "glCallList"
    std::vector<double> args; // its numeric arguments; a pointed-to array is spread out
};

class GlRecorder {
public:
    GlRecorder();
    ~GlRecorder();
    GlRecorder(const GlRecorder&) = delete;
    GlRecorder& operator=(const GlRecorder&) = delete;

    const std::vector<GlCall>& Calls() const { return calls; }
    void Clear() { calls.clear(); }
    void Add(GlCall call) { calls.push_back(std::move(call)); }

    // The calls of one name, in order.
    std::vector<GlCall> Named(const std::string& name) const;
    // How many calls of this name carry these leading arguments.
    size_t Count(const std::string& name, const std::vector<double>& args = {}) const;
    // The position of the first call of this name with these leading arguments at or
    // after from; npos when there is none.
    size_t Find(const std::string& name, const std::vector<double>& args = {}, size_t from = 0) const;
    // The positions of every such call.
    std::vector<size_t> FindAll(const std::string& name, const std::vector<double>& args = {}) const;
    // Pushes minus pops over the recorded calls.
    int MatrixDepth() const;
    // The text a glCallLists of the font drew, and every such text in order.
    static std::string TextOf(const GlCall& call);
    std::vector<std::string> Texts() const;

    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    std::vector<GlCall> calls;
};

// The recorder that GL calls go to, or null.
extern GlRecorder* activeGlRecorder;
void RecordGlCall(const char* name, std::vector<double> args);
