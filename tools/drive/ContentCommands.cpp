/*
 * Adds a command that prints a text table chosen by number, with line breaks escaped so that a row
 * fills one line.
 */
#include <iostream>

#include "Core/Res/Res.h"
#include "Platform/Strings.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace drive {

void addContentCommands(Driver& driver) {
    driver.addCommand("dump", [](Arguments& arguments) {
        for (const char* row : Res::alltext[arguments.id(TextTable::kCount)])
            std::cout << platform::replaceAll(row, "\n", "\\n") << '\n';
    });
}

}  // namespace drive
