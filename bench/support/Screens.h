#pragma once
// Screen benchmarks: a named control of a window, and the run on the offscreen platform with
// whatever must be ready (a logged-in user, Qt's first window) done before any timing.

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace kestrova::bench {

// The control named `name` in `w`; a benchmark without it would measure nothing.
template <class T>
T* child(QWidget* w, const char* name) {
    auto* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) {
        std::fprintf(stderr, "no %s\n", name);
        std::abort();
    }
    return c;
}

inline int runScreenBenchmarks(int argc, char** argv, const std::function<void()>& beforeTiming) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    beforeTiming();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kestrova::bench
