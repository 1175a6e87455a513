#include "testregistry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Filled by the test files' static initialisers, before main() runs.
std::map<std::string, testregistry::Run> &tests()
{
    static std::map<std::string, testregistry::Run> registered;
    return registered;
}

std::vector<std::string> &duplicates()
{
    static std::vector<std::string> names;
    return names;
}

} // namespace

bool testregistry::add(const char *file, Run run)
{
    std::string name = file;
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    if (!tests().emplace(name, run).second)
        duplicates().push_back(name);
    return true;
}

// `tests_<folder> tst_x [QTest options]` runs test case tst_x as if it were
// the program tst_x: it sees its own name as argv[0] (and so as the
// application's name) and only the options after its name.
int main(int argc, char *argv[])
{
    if (!duplicates().empty()) {
        for (const std::string &name : duplicates())
            std::fprintf(stderr, "%s: test case %s is registered twice\n", argv[0], name.c_str());
        return 2;
    }
    const auto found = argc > 1 ? tests().find(argv[1]) : tests().end();
    if (found == tests().end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]\n%s", argv[0],
                     argc > 1 ? "unknown test case; the test cases here are:\n" : "the test cases here are:\n");
        for (const auto &test : tests())
            std::fprintf(stderr, "  %s\n", test.first.c_str());
        return 2;
    }
    std::vector<char *> arguments(argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return found->second(argc - 1, arguments.data());
}
