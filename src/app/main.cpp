/*
 * Turns the command line into options and an exit code: usage text or the component reference goes
 * to stdout with 0, a parse error gives 2, otherwise app::run decides.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/component_reference.h"
#include "app/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(args);
    // Tested before the parse error, so a request for help is answered even when another argument
    // is wrong.
    if (parsed.options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.components) {
        std::fputs(app::componentReference().c_str(), stdout);
        return 0;
    }
    return app::run(parsed.options);
}
