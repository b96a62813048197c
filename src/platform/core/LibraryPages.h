#pragma once
// Pages of the program and its libraries that only the start-up reads stay mapped, and so
// count as resident memory, for as long as the process runs: symbol tables the loader
// searched, constructors, code of the decoders that SDL2_mixer links and the game never calls.
// Giving them back costs nothing lasting: a page touched again is mapped back from the
// system's file cache (a minor fault), as any page of a library not used before.

namespace platform {

/// Unmaps the pages of every loaded object's read-only segments (code and constants), which
/// hold only the file's bytes; the writable ones, relocated tables included, keep theirs.
/// Any thread, while no library is being loaded.
void giveBackLibraryPages();

}  // namespace platform
