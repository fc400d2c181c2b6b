/*
 * Chooses the object that writes or reads a bank's files, and answers which web-service operations
 * a bank permits. File requests try the own classes by exact code first, then the bridge for Inter
 * and Sofisa, and otherwise throw. Web-service requests pass a permission check and then go to one
 * factory function, which must have been given to Registrar beforehand.
 */
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BB.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BTGPactual.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BancoChina.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Bradesco.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Caixa.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Safra.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicoob.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicredi.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Dozu.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_HSBC.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Itau.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Santander.h"

namespace {

// One own class: the code it answers to and the function that creates it. A null Criar makes
// GetInterface throw the "ainda não disponível" refusal with Nome.
struct TClasseArquivo {
    const char *Codigo;
    const char *Nome;  // for the refusal of a class still to be written
    std::unique_ptr<TOtr_CobBanc_InterfaceArquivo> (*Criar)();
};

// Gives every bank class a creator of the same signature, so that the table can hold plain
// function pointers. T must derive from TOtr_CobBanc_InterfaceArquivo and have a default
// constructor.
template <typename T>
std::unique_ptr<TOtr_CobBanc_InterfaceArquivo> Criar()
{
    return std::make_unique<T>();
}

// The own bank classes, in the order their codes are compared.
constexpr TClasseArquivo kClasses[] = {
    {"341", "Itaú", &Criar<TOtr_CobBanc_IntArq_Itau>},
    {"353", "Santander", &Criar<TOtr_CobBanc_IntArq_Santander>},
    {"033", "Santander Banespa", &Criar<TOtr_CobBanc_IntArq_SantanderBanespa>},
    {"008", "Santander Meridional", &Criar<TOtr_CobBanc_IntArq_SantanderMeridional>},
    {"001", "Banco do Brasil", &Criar<TOtr_CobBanc_IntArq_BB>},
    {"399", "HSBC", &Criar<TOtr_CobBanc_IntArq_HSBC>},
    {"237", "Bradesco", &Criar<TOtr_CobBanc_IntArq_Bradesco>},
    {"104", "Caixa", &Criar<TOtr_CobBanc_IntArq_Caixa>},
    {"083", "Banco da China", &Criar<TOtr_CobBanc_IntArq_BancoChina>},
    {"756", "Sicoob", &Criar<TOtr_CobBanc_IntArq_Sicoob>},
    {"748", "Sicredi", &Criar<TOtr_CobBanc_IntArq_Sicredi>},
    {"422", "Safra", &Criar<TOtr_CobBanc_IntArq_Safra>},
    {"208", "BTG Pactual", &Criar<TOtr_CobBanc_IntArq_BTGPactual>},
};

[[noreturn]] void AindaNaoDisponivel(const QString &ABanco)
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Arquivo CNAB do banco %1 ainda não disponível").arg(ABanco));
}

// The web-service operations Permite tells apart, one for each Permite... method of
// T_InterfaceWSFactory.
enum class TPermissao { Inclusao, Consulta, ConsultaPeriodo, Alteracao, Baixa };

// The answers of the web-service classes: Banco do Brasil, the three Santander codes, Inter.
bool Permite(const QString &pCodBanco, TPermissao APermissao)
{
    // The lookup pads the code, so "1" is answered like "001". An unknown code comes back as
    // TBanc_Nenhum and falls to the default, a plain no instead of an exception.
    switch (TBancoFunctions::getBancoByCodigo(pCodBanco)) {
    case TBanc_BB:
        return true;
    case TBanc_Santander:
    case TBanc_SantanderBanespa:
    case TBanc_SantanderMeridional:
        return APermissao != TPermissao::ConsultaPeriodo;
    case TBanc_Inter:
        return APermissao != TPermissao::Alteracao;
    default:
        return false;
    }
}

}  // namespace

// Returns a new object on each call, owned by the caller. Own classes need the full three
// characters: "1" matches none of them, is not a bridge bank either, and ends in the refusal.
// "083" is served although the bank table does not hold it, because this loop comes before the
// lookup.
std::unique_ptr<TOtr_CobBanc_InterfaceArquivo> T_InterfaceArquivoFactory::GetInterface(const QString &pCodBanco)
{
    for (const TClasseArquivo &c : kClasses) {
        if (pCodBanco != QLatin1StringView(c.Codigo))
            continue;
        if (!c.Criar)
            AindaNaoDisponivel(QString::fromUtf8(c.Nome));
        return c.Criar();
    }
    const TBancosBoleto lBanco = TBancoFunctions::getBancoByCodigo(pCodBanco);
    // Inter and Sofisa are written by the boleto component, through its file bridge.
    if (lBanco == TBanc_Inter || lBanco == TBanc_Sofisa) {
        // The bridge class serves more than one bank, so it has to be told which one before it is
        // handed out.
        auto lPonte = std::make_unique<TOtr_CobBanc_IntArq_Dozu>();
        lPonte->SetBanco(TBancoFunctions::getNomeBanco(lBanco), pCodBanco);
        return lPonte;
    }
    throw TExceptionValidacao(QStringLiteral("Biblioteca não compativel com esse banco!"));
}

// Takes the same decision as GetInterface without creating anything. The two must change together,
// or a bank would be reported on one road and served on the other.
bool T_InterfaceArquivoFactory::UsaPonte(const QString &pCodBanco)
{
    for (const TClasseArquivo &c : kClasses)
        if (pCodBanco == QLatin1StringView(c.Codigo))
            return false;
    const TBancosBoleto lBanco = TBancoFunctions::getBancoByCodigo(pCodBanco);
    if (lBanco == TBanc_Inter || lBanco == TBanc_Sofisa)
        return true;
    throw TExceptionValidacao(QStringLiteral("Biblioteca não compativel com esse banco!"));
}

// Lists the own classes only, in table order; the bridge banks 077 and 637 are not among them.
QStringList T_InterfaceArquivoFactory::Codigos()
{
    QStringList lCodigos;
    for (const TClasseArquivo &c : kClasses)
        lCodigos << QString::fromLatin1(c.Codigo);
    return lCodigos;
}

bool T_InterfaceWSFactory::PermiteInclusao(const QString &pCodBanco) { return Permite(pCodBanco, TPermissao::Inclusao); }
bool T_InterfaceWSFactory::PermiteConsulta(const QString &pCodBanco) { return Permite(pCodBanco, TPermissao::Consulta); }
bool T_InterfaceWSFactory::PermiteConsultaPeriodo(const QString &pCodBanco)
{
    return Permite(pCodBanco, TPermissao::ConsultaPeriodo);
}
bool T_InterfaceWSFactory::PermiteAlteracao(const QString &pCodBanco) { return Permite(pCodBanco, TPermissao::Alteracao); }
bool T_InterfaceWSFactory::PermiteBaixa(const QString &pCodBanco) { return Permite(pCodBanco, TPermissao::Baixa); }

namespace {
// The single slot for the web-service factory, empty until Registrar fills it. Being a local
// static, it is constructed on first use, so a registration made during static initialisation of
// another unit finds it ready.
T_InterfaceWSFactory::TFabrica &FabricaWS()
{
    static T_InterfaceWSFactory::TFabrica lFabrica;
    return lFabrica;
}
}  // namespace

bool T_InterfaceWSFactory::TemInterface(const QString &pCodBanco)
{
    // Inclusion is permitted for every bank Permite names, so it stands for having a web service
    // at all. A bank that could be consulted but not included would need another test here.
    return Permite(pCodBanco, TPermissao::Inclusao);
}

std::unique_ptr<TOtr_CobBanc_InterfaceWS> T_InterfaceWSFactory::GetInterface(const QString &pCodBanco)
{
    // An unsupported bank and a factory not yet registered give the same message; Registrada tells
    // the two apart.
    if (!TemInterface(pCodBanco) || !FabricaWS())
        throw TExceptionValidacao(QStringLiteral("Banco não compatível com geração de boleto via Web Service."));
    return FabricaWS()(pCodBanco);
}

// One function serves all banks and receives the code in GetInterface. A later registration
// replaces the earlier one.
void T_InterfaceWSFactory::Registrar(TFabrica pFabrica) { FabricaWS() = std::move(pFabrica); }

bool T_InterfaceWSFactory::Registrada() { return bool(FabricaWS()); }
