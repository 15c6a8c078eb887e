// Heap growth over create / drive / release cycles of every widget kind.
//
// The program counts the bytes every malloc hands out and every free takes back
// (it replaces malloc and its relatives, as glibc allows, and forwards to glibc),
// so the figure is the exact change of live heap bytes, free of the slack that
// allocator caches add to mallinfo. After 50 cycles that fill the caches of Qt
// and the library, 1 000 more cycles must leave nothing behind.
#include "WidgetKinds.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {
std::atomic<long long> g_liveBytes{0};

void* Counted(void* pointer)
{
    if (pointer)
        g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(pointer)), std::memory_order_relaxed);
    return pointer;
}
} // namespace

extern "C" {
void* malloc(size_t size)
{
    return Counted(__libc_malloc(size));
}

void* calloc(size_t count, size_t size)
{
    return Counted(__libc_calloc(count, size));
}

void free(void* pointer)
{
    if (pointer)
        g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(pointer)), std::memory_order_relaxed);
    __libc_free(pointer);
}

void* realloc(void* pointer, size_t size)
{
    const long long before = pointer ? static_cast<long long>(malloc_usable_size(pointer)) : 0;
    void* moved = __libc_realloc(pointer, size);
    if (moved)
        g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(moved)) - before, std::memory_order_relaxed);
    else if (pointer && size == 0)
        g_liveBytes.fetch_sub(before, std::memory_order_relaxed); // freed
    return moved;
}

void* memalign(size_t alignment, size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* pointer = Counted(__libc_memalign(alignment, size));
    if (!pointer)
        return ENOMEM;
    *out = pointer;
    return 0;
}

void* valloc(size_t size)
{
    return Counted(__libc_memalign(4096, size));
}

void* pvalloc(size_t size)
{
    return Counted(__libc_memalign(4096, (size + 4095) & ~size_t(4095)));
}
}

namespace {

using namespace WidgetKinds;

void MemoryPerCycle(benchmark::State& state, const Kind& kind)
{
    auto cycle = [&kind] {
        SettingsWidgetPtr widget = kind.create();
        Drive(*widget, kind.load);
        widget.reset();
        FlushDeferredDeletes();
    };
    long long grown = 0;
    long long live = 0;
    long long inUse = 0;
    constexpr int kCycles = 1000;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i)
            cycle();
        const long long before = g_liveBytes.load();
        for (int i = 0; i < kCycles; ++i)
            cycle();
        grown = g_liveBytes.load() - before;
        live = before;
        // The widget's own size, to show the count sees it.
        SettingsWidgetPtr widget = kind.create();
        Drive(*widget, kind.load);
        inUse = g_liveBytes.load() - before;
        widget.reset();
        FlushDeferredDeletes();
    }
    state.counters["bytes_per_cycle"] = double(grown) / kCycles;
    state.counters["live_heap"] = double(live);
    state.counters["widget_heap"] = double(inUse);
}

void RegisterAll()
{
    for (const Kind& kind : Kinds()) {
        benchmark::RegisterBenchmark(("BM_MemoryPerCycle/" + kind.name).c_str(), MemoryPerCycle, kind)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, RegisterAll);
}
