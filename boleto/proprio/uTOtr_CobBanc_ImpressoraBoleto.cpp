/*
 * Keeps the program's one boleto printer behind a mutex: Registrar replaces it and Registrada
 * hands out a shared copy or raises when none is set.
 */
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"

#include <mutex>

#include "uT_TipoComumException.h"

namespace {

std::mutex &Trava()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<TOtr_CobBanc_ImpressoraBoleto> &Atual()
{
    static std::shared_ptr<TOtr_CobBanc_ImpressoraBoleto> p;
    return p;
}

}  // namespace

void TOtr_CobBanc_ImpressoraBoleto::Registrar(std::shared_ptr<TOtr_CobBanc_ImpressoraBoleto> pImpressora)
{
    const std::lock_guard<std::mutex> l(Trava());
    Atual() = std::move(pImpressora);
}

std::shared_ptr<TOtr_CobBanc_ImpressoraBoleto> TOtr_CobBanc_ImpressoraBoleto::Registrada()
{
    std::shared_ptr<TOtr_CobBanc_ImpressoraBoleto> p;
    {
        // The copy is made under the lock and used outside it, so a printer swapped meanwhile
        // stays alive until its last user lets go.
        const std::lock_guard<std::mutex> l(Trava());
        p = Atual();
    }
    if (!p)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Impressão de boletos não disponível"));
    return p;
}

QString TOtr_CobBanc_ImpressoraBoleto::ImprimirComponente(TDOZuBoleto &, bool, qint32, bool, const QString &,
                                                          const QString &, std::shared_ptr<TDOZuBoleto>)
{
    // A printer without component forms of its own inherits this refusal.
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Impressão de boletos não disponível"));
}
