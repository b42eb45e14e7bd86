#pragma once

// A file layer under SQLite that counts the writes of every file (base and journal) and kills
// the process with SIGKILL just before the chosen one, as a crash or a power cut would stop a
// writer: the crash trials run an operation in a child process and look at what is left.
namespace cvtest {

// Installs the layer as SQLite's default. `tueAvant` 0: nothing is killed, writes are counted.
void InstalleCoupure(long tueAvant);
long EcrituresFaites();

} // namespace cvtest
