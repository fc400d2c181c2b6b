#pragma once
#include <QString>
#include <functional>

// The cached Google contacts (EMAIL_GOOGLE_MASTER/DETALHE) as the lookups list them.
class TConsultaContatosGoogle {
public:
    TConsultaContatosGoogle() = delete;
    // Refreshes the cache for a linked operator before a lookup lists it; the messaging
    // services fill it (empty: the cache is listed as it is).
    static std::function<void()> &AtualizarContatosGoogle();
    // A phone number of the cached contacts, as stored; empty when none was chosen.
    static QString TelefoneGoogle();
};
