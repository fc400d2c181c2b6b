#include "boleto/proprio/uT_CobrancaBancariaTipos.h"

#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

struct TLinhaBanco {
    TBancosBoleto Banco;
    const char *Codigo;
    const char *Nome;
};

constexpr TLinhaBanco kBancos[] = {
    {TBanc_BB, "001", "Banco do Brasil S.A."},
    {TBanc_SantanderMeridional, "008", "Banco Santander (Brasil) S.A."},
    {TBanc_SantanderBanespa, "033", "Banco Santander (Brasil) S.A."},
    {TBanc_Inter, "077", "Banco Inter S.A."},
    {TBanc_Caixa, "104", "Caixa Econômica Federal"},
    {TBanc_BTGPactual, "208", "Banco BTG Pactual S.A."},
    {TBanc_Bradesco, "237", "Banco Bradesco S.A."},
    {TBanc_Itau, "341", "Itaú Unibanco S.A."},
    {TBanc_Santander, "353", "Banco Santander (Brasil) S.A."},
    {TBanc_HSBC, "399", "HSBC Bank Brasil S.A."},
    {TBanc_Safra, "422", "Banco Safra S.A."},
    {TBanc_Sofisa, "637", "Banco Sofisa S.A."},
    {TBanc_Sicredi, "748", "Banco Cooperativo Sicredi S.A."},
    {TBanc_Bancoob, "756", "Banco Cooperativo do Brasil S.A."},
};

const TLinhaBanco *LinhaDo(TBancosBoleto ABanco)
{
    for (const TLinhaBanco &l : kBancos)
        if (l.Banco == ABanco)
            return &l;
    return nullptr;
}

}  // namespace

TBancosBoleto TBancoFunctions::getBancoByCodigo(const QString &pCodigo)
{
    const QString lCodigo = pCodigo.size() < 3 ? pCodigo.rightJustified(3, u'0') : pCodigo;
    for (const TLinhaBanco &l : kBancos)
        if (lCodigo == QLatin1StringView(l.Codigo))
            return l.Banco;
    return TBanc_Nenhum;
}

QString TBancoFunctions::getNomeBanco(TBancosBoleto pBanco)
{
    const TLinhaBanco *l = LinhaDo(pBanco);
    return l ? QString::fromUtf8(l->Nome) : QString();
}

QString TBancoFunctions::getCodigoBanco(TBancosBoleto pBanco)
{
    const TLinhaBanco *l = LinhaDo(pBanco);
    return l ? QString::fromLatin1(l->Codigo) : QString();
}

int TBancoFunctions::getLimiteNossoNumero(const QString &pCodigo)
{
    static constexpr std::pair<const char *, int> kLimites[] = {
        {"001", 7}, {"083", 8},  {"104", 15}, {"237", 11}, {"341", 8},  {"353", 12},
        {"033", 12}, {"008", 12}, {"399", 5},  {"748", 5},  {"208", 11}, {"422", 9},
    };
    for (const auto &[lCodigo, lLimite] : kLimites)
        if (pCodigo == QLatin1StringView(lCodigo))
            return lLimite;
    // The factory refuses a code no file interface serves.
    T_InterfaceArquivoFactory::GetInterface(pCodigo);
    return 999;
}
