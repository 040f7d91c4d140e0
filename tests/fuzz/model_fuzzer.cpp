// The ".3DO" reader as start-up runs it on each file its model folders list: read,
// compiled into display lists and its texture looked up; once plain and once with two
// texture units, as the scenery and the car folders load.
#include "engine/GameValues.h"
#include "engine/ModelList.h"
#include "fuzz/FuzzSupport.h"

namespace {

void GLAPIENTRY IgnoreMultiTexCoord(GLenum, GLfloat, GLfloat) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    multiTexCoordFn = IgnoreMultiTexCoord;
    const std::string path = WriteFuzzInput("fuzz.3DO", data, size);
    for (bool twoUnits : {false, true}) {
        models.multiTexCoords = twoUnits;
        models.LoadFile(path.c_str());
    }
    models.DestroyAll();
    return 0;
}
