#include "T_ControleTBaseRegistro.h"

#include <memory>
#include <mutex>

#include "Exception.h"
#include "TPZ_Geral.h"
#include "uT_TipoComumException.h"

T_ControleTBaseRegistro *GControleTBaseRegistro = nullptr;

namespace {

// Frees the instance at process end.
std::unique_ptr<T_ControleTBaseRegistro> gInstancia;

}  // namespace

T_ControleTBaseRegistro::T_ControleTBaseRegistro(TComponent *AOwner)
    : FOwner(AOwner)
{
    if (GControleTBaseRegistro)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
}

T_ControleTBaseRegistro::~T_ControleTBaseRegistro()
{
    if (GControleTBaseRegistro == this)
        GControleTBaseRegistro = nullptr;
}

void T_ControleTBaseRegistro::INICIALIZAR()
{
    gInstancia = std::make_unique<T_ControleTBaseRegistro>(nullptr);
    GControleTBaseRegistro = gInstancia.get();
}

void T_ControleTBaseRegistro::FINALIZAR()
{
    gInstancia.reset();
}

T_ControleTBaseRegistro &T_ControleTBaseRegistro::Instancia()
{
    // Workstation threads may be the first to ask: only one of them creates it.
    static std::mutex lCriacao;
    const std::lock_guard lTrava(lCriacao);
    if (!GControleTBaseRegistro)
        INICIALIZAR();
    return *GControleTBaseRegistro;
}

void T_ControleTBaseRegistro::AddRegistroTBase(const QString &pClassName, const Variant &pValue)
{
    if (!TPZ_Geral::IsMainThread())
        return;
    if (FListTbaseRegistros.contains(pClassName))
        throw EListError(QStringLiteral("Duplicates not allowed"));
    FListTbaseRegistros.insert(pClassName, pValue);
}

bool T_ControleTBaseRegistro::RegistroTBaseLocalizado(const QString &pClassName, const Variant &pValue) const
{
    if (!TPZ_Geral::IsMainThread())
        return false;
    const auto lIt = FListTbaseRegistros.constFind(pClassName);
    return lIt != FListTbaseRegistros.constEnd() && lIt.value() == pValue;
}

void T_ControleTBaseRegistro::RemoveRegistroTBase(const QString &pClassName, const Variant &pValue)
{
    if (!TPZ_Geral::IsMainThread())
        return;
    const auto lIt = FListTbaseRegistros.constFind(pClassName);
    if (lIt != FListTbaseRegistros.constEnd() && lIt.value() == pValue)
        FListTbaseRegistros.erase(lIt);
}
