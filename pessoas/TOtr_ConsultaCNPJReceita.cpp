/*
 * Looks up a company by its CNPJ through several web providers and copies the answer into the
 * party being edited and its billing address. Execute tries the providers in turn, and the first
 * one that answers is handed to Copiar, which writes the fields.
 */
#include "pessoas/TOtr_ConsultaCNPJReceita.h"

#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"

TDOZuConsultaCNPJURLs &TOtr_ConsultaCNPJReceita::URLs()
{
    // One set shared by all objects; the constructor passes it on, so fill it before creating one.
    static TDOZuConsultaCNPJURLs lURLs;
    return lURLs;
}

// AOwner is dereferenced at once and must not be null; the address may be, and Copiar then writes
// only the names.
TOtr_ConsultaCNPJReceita::TOtr_ConsultaCNPJReceita(TCad_Cadastro *AOwner)
    : FOwner(AOwner), FEndereco(AOwner->EnderecoFaturamento())
{
    FDozuConsulta.SetURLs(URLs());
}

void TOtr_ConsultaCNPJReceita::Execute()
{
    const QString lCNPJ = FOwner->Campo(QStringLiteral("CNPJ_CPF"))->AsString();
    // The order is the preference: after a success the remaining providers are not asked.
    for (TDOZuCNPJProvedorWS p : {cwsReceitaWS, cwsCNPJWS, cwsMinhaReceita, cwsBrasilAPI}) {
        FDozuConsulta.SetProvedor(p);
        try {
            if (FDozuConsulta.Consulta(lCNPJ, QString(), false)) {
                Copiar();
                return;
            }
        } catch (const std::exception &) {
            // the next provider is tried
        }
    }
    TPortaMensagem::Avisar(QStringLiteral("Nenhum provedor retornou dados para o CNPJ informado."));
}

void TOtr_ConsultaCNPJReceita::Copiar()
{
    const QString lRazao = FDozuConsulta.RazaoSocial().trimmed();
    const QString lFantasia = FDozuConsulta.Fantasia().trimmed();
    FOwner->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(lRazao);
    FOwner->Campo(QStringLiteral("FANTASIA"))->SetAsString(lFantasia.isEmpty() ? lRazao : lFantasia);
    if (!FEndereco)
        return;
    FEndereco->EditarOuIncluir();
    const auto Escrever = [this](const char *c, const QString &v) {
        FEndereco->Campo(QLatin1String(c))->SetAsString(v.trimmed());
    };
    Escrever("CEP", FDozuConsulta.CEP());
    Escrever("LOGRADOURO", FDozuConsulta.Endereco());
    bool lNumero = false;
    // A number such as "S/N" or "12A" does not convert, and NUMERO then keeps the value it had.
    const int n = FDozuConsulta.Numero().trimmed().toInt(&lNumero);
    if (lNumero)
        FEndereco->Campo(QStringLiteral("NUMERO"))->SetAsInteger(n);
    Escrever("COMPLEMENTO", FDozuConsulta.Complemento());
    Escrever("BAIRRO", FDozuConsulta.Bairro());
    Escrever("UF", FDozuConsulta.UF());
    Escrever("CIDADE", FDozuConsulta.Cidade());
    Escrever("LKP_MUNICIPIO", FDozuConsulta.Cidade());
}
