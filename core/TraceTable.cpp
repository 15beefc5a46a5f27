// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TraceTable.h"

// Builds the trace in one string, a row at a time, reading Labels at 1 to n, so each step must
// have labels at all those indices and whatever sits at 0 is never written.
std::string TraceCell(const TNodeLabel& label)
{
    if (label.Dist == NoLink)
        return "∞";
    std::string cell = std::to_string(label.Dist) + '/';
    cell += label.Via == NoNode ? std::string("-") : std::to_string(label.Via);
    if (label.Settled)
        cell += '*';
    return cell;
}

std::string TraceTable(const std::vector<TSearchStep>& steps, int n)
{
    std::string table = "paso,nodo";
    for (int i = 1; i <= n; ++i)
        table += ',' + std::to_string(i);
    table += '\n';
    for (std::size_t s = 0; s < steps.size(); ++s) {
        table += std::to_string(s) + ',' + std::to_string(steps[s].Settled);
        for (int i = 1; i <= n; ++i)
            table += ',' + TraceCell(steps[s].Labels[i]);
        table += '\n';
    }
    return table;
}
