#pragma once

namespace zestova {

/// Runs the floor and every trial, each as a child process, and prints the figures: as a table with their targets, and
/// on the last line as JSON.
void MeasureAndReport();

} // namespace zestova
