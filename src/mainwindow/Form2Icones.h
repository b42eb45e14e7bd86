#pragma once

// The main window's own artwork, drawn in code: the support kinds, the indicators and drop
// targets, the navigation and sound icons and the background tile "fondprin". Each picture
// goes into the program's icon resources under the name the window loads it by, unless a
// picture of that name is already there.
namespace Form2Icones {

void Installe();

} // namespace Form2Icones
