#pragma once

// The start-up chronometer of the end-to-end benchmark (bench/startup). With CINARIA_CHRONO
// naming a file, the program appends there, in milliseconds since the epoch:
//   menu <ms>     the start menu is ready (its buttons answer)
//   films <ms>    the menu's "Films" button is pressed, by the chronometer itself
//   fiche <ms> <title>   the films window has painted its first film
//   quitte <ms>   with CINARIA_CHRONO_QUITTE set too: the counts in and a second idle after
//                 the first film, the menu's "Quitter" is pressed, by the chronometer itself
//   arret <ms> <late> <at>   with CINARIA_CHRONO_ARRETS set too: for 3 s after the first
//                 film, the longest lateness of a 5 ms timer (ms) and when it came (ms after)
// and does nothing more: the benchmark reads the figures and ends the program (or waits for it
// to end after "quitte"). Without the variable nothing is installed.
namespace Chrono {

void Installe();

} // namespace Chrono
