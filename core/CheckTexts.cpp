// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CheckTexts.h"

#include "core/LabelText.h"

namespace {

// Puts a checker's findings into Spanish: NodeReason explains a wrongly settled node, LabelReason
// a wrong label. Each switches on the mistake's Rule and fills a phrase with values from the same
// record. The verdict is taken as given; the only arithmetic is the sum shown in LabelReason.
std::string Number(int n) { return std::to_string(n); }

}  // namespace

std::string NodeReason(const TNodeMistake& m)
{
    const std::string node = Number(m.Written);
    switch (m.Rule) {
    case TNodeRule::NotANode:
        return node + " no es un nodo del grafo";
    case TNodeRule::NoneWritten:
        return "falta el nodo que se fija";
    case TNodeRule::NotANumber:
        // Quotes the text as written, since there is no node number to show here.
        return "«" + m.WrittenText + "» no es un número de nodo";
    case TNodeRule::NotTheStart:
        return "la búsqueda empieza fijando el nodo de empiezo, " + Number(m.Right);
    case TNodeRule::AlreadySettled:
        return node + " ya está fijado";
    case TNodeRule::Unreached:
        return node + " aún no tiene distancia provisional (∞)";
    case TNodeRule::NotNearest:
        // With 4 written at distance 9 and 2 waiting at 7, this reads "4 no tiene la menor
        // distancia provisional: 2 tiene 7 y 4 tiene 9".
        return node + " no tiene la menor distancia provisional: " + Number(m.Right) + " tiene " + DistText(m.RightDist)
               + " y " + node + " tiene " + DistText(m.WrittenDist);
    }
    // The switch has no default, so a Rule value without a case ends here with an empty reason.
    return {};
}

std::string LabelReason(const TLabelMistake& m)
{
    const std::string node = Number(m.Node);
    const std::string u = Number(m.Settled);
    const std::string before = DistText(m.Before.Dist);
    // d(u) + w, and what it adds up to; only where u has a link to the node.
    const auto sum = [&] {
        // Runs only when Lowered or NotLowered calls it, so the other rules need no meaningful
        // Weight. A settled distance of 13 and a weight of 14 give "13 + 14 = 27".
        return DistText(m.SettledDist) + " + " + Number(m.Weight) + " = " + DistText(m.SettledDist + m.Weight);
    };
    switch (m.Rule) {
    case TLabelRule::Unreadable:
        return m.Written.Text.empty() ? "falta la etiqueta"
                                      : "«" + m.Written.Text + "» no es una etiqueta (d/p, d (p) o ∞)";
    case TLabelRule::StartLabel:
        return "el nodo de empiezo tiene distancia " + DistText(m.Right.Dist) + " y ningún nodo anterior";
    case TLabelRule::Lowered:
        return "por " + u + " se llega a " + node + " con " + sum() + ", menos que " + before;
    case TLabelRule::WrongVia:
        return "el nodo anterior de " + node + " es " + Number(m.Right.Via);
    case TLabelRule::NotLowered:
        // The counterpart of Lowered: the same sum, but equal to or above the old distance, so the
        // label must stay.
        return "d(" + node + ") no baja: " + sum() + " no es menor que " + before;
    case TLabelRule::NotLinked:
        // Without a link there is no sum to show, so only the unchanged distance is named.
        return u + " no está enlazado con " + node + ": d(" + node + ") sigue en " + before;
    case TLabelRule::AlreadySettled:
        return node + " ya está fijado: su etiqueta no cambia";
    case TLabelRule::Settling:
        return node + " se fija con la etiqueta que ya tenía";
    case TLabelRule::NotSettled:
        return node + " aún no está fijado";
    }
    return {};
}
