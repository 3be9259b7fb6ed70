#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark that measures or draws text: Qt does so only with a GUI application
// object alive.
inline int RunGuiBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
