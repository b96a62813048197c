#include "platform/core/LibraryPages.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {
/// Whether the loader writes into the object's code while relocating it: its read-only
/// segments then hold pages of their own, which giving back would lose.
bool relocatesItsCode(const dl_phdr_info& object) {
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[i];
        if (segment.p_type != PT_DYNAMIC) continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

/// The program itself, which the loader lists first with no name, and libraries loaded from
/// a file; the kernel's own object (the vDSO) is no file's bytes.
bool isFile(const dl_phdr_info& object, bool first) {
    return first || (object.dlpi_name && object.dlpi_name[0] == '/');
}

int giveBackObject(dl_phdr_info* object, size_t, void* visited) {
    const bool first = (*static_cast<int*>(visited))++ == 0;
    if (!isFile(*object, first) || relocatesItsCode(*object)) return 0;
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        // Inward to whole pages: a page a writable segment shares stays as it is.
        const uintptr_t start = (object->dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
        const uintptr_t end = (object->dlpi_addr + segment.p_vaddr + segment.p_memsz) & ~(page - 1);
        if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
    return 0;
}
}  // namespace

void giveBackLibraryPages() {
    int visited = 0;
    ::dl_iterate_phdr(giveBackObject, &visited);
}

}  // namespace platform
