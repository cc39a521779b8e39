// libFuzzer target: the C translation of arbitrary bytes. Whatever the
// front-end accepts, the generator writes a program or reports a fault of
// the algorithm (TranslationError); it never crashes, never reads out of
// bounds, and never finds the library wanting (ToolError aborts).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "c_library.h"
#include "generator.h"
#include "w/sema/analyse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const c_translator::CLibrary library =
        c_translator::CLibrary::load(std::string(LWC_SOURCE_DIR) + "/tree/lw_c/implementations_c.txt");
    const w::Analysis analysis = w::analyse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!analysis.ok()) return 0;
    try {
        c_translator::CGenerator generator(*analysis.program, library);
        generator.generate();
    } catch (const c_translator::TranslationError&) {
        // an algorithm that has no C form: reported, not a crash
    } catch (const c_translator::ToolError&) {
        std::abort(); // the library must serve every algorithm the checks accept
    }
    return 0;
}
