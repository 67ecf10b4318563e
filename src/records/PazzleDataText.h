#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "model/PazzleData.h"

// The in-progress record's JSON text, kept from one write to the next: the undo history's and its
// markers' items are written once each and the text grows or shrinks with them; the rest is written afresh. The text
// is always exactly what json::ToJson writes for the record.
class PazzleDataText {
public:
    const std::string& Of(const PazzleData& record) {
        m_undo.Update(record.undo_queue);
        m_saved.Update(record.saved_states);
        m_text.clear();
        m_text += '{';
        bool first = true;
        PazzleData::Fields(record, [&](std::string_view name, const auto& value, auto... /*range*/) {
            if (!first) {
                m_text += ',';
            }
            first = false;
            engine::json::detail::WriteName(m_text, name);
            // The two long histories by their names; the redo lists, short, are written afresh.
            if (name == "undo_queue") {
                m_undo.AppendTo(m_text);
            } else if (name == "saved_states") {
                m_saved.AppendTo(m_text);
            } else {
                engine::json::WriteValue(m_text, value);
            }
        });
        m_text += '}';
        return m_text;
    }

private:
    // One list: its items as last written, their text joined by commas, and where each item's text ends.
    template <class T>
    class ListText {
    public:
        void Update(const std::vector<T>& now) {
            const std::size_t common = std::min(m_items.size(), now.size());
            std::size_t keep = 0;
            while (keep < common && m_items[keep] == now[keep]) {
                ++keep;
            }
            m_items.resize(keep);
            m_ends.resize(keep);
            m_text.resize(keep == 0 ? 0 : m_ends.back());
            for (std::size_t i = keep; i < now.size(); ++i) {
                if (i > 0) {
                    m_text += ',';
                }
                engine::json::WriteValue(m_text, now[i]);
                m_ends.push_back(m_text.size());
                m_items.push_back(now[i]);
            }
        }
        void AppendTo(std::string& out) const {
            out += '[';
            out += m_text;
            out += ']';
        }

    private:
        std::vector<T> m_items;
        std::string m_text;
        std::vector<std::size_t> m_ends;
    };

    ListText<UndoAction> m_undo;
    ListText<std::int32_t> m_saved;
    std::string m_text;
};
