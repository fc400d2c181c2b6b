#pragma once
#include <QString>

#include <memory>
#include <vector>

#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivo.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"

class TDOZuBoleto;
class TDOZuTitulo;

// The file interface of the banks the boleto component writes for the own layer, Inter
// (077) and Sofisa (637): program titles are copied into the component, whose bank class
// computes the numbers and writes and reads the files, and return titles are copied back.
class TOtr_CobBanc_IntArq_Dozu : public TOtr_CobBanc_InterfaceArquivo {
public:
    TOtr_CobBanc_IntArq_Dozu();
    ~TOtr_CobBanc_IntArq_Dozu() override;

    // Chooses the component's bank from the code (Inter or Sofisa); another code leaves it unset.
    void SetBanco(const QString &pNome, const QString &pCodigo);

    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo) override;
    // The agency and beneficiary-code field as the bank class prints it.
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo) override;
    QString GetLocalPagamentoPadrao() override;
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) override;
    // The nosso-número field as the bank class prints it.
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo) override;
    bool LerRetorno(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno) override;
    bool GerarRemessa(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa) override;

    TCNAB_Retorno_Tipo GetRetorno(qint32 pCodigo);
    QString GetDescricaoRetorno(qint32 pCodigo);
    QString GetDescricaoOcorrencia(qint32 pCodigo, qint32 pCodigoRetorno);
    // The instructions the bank class accepts and the program knows, one per kind, each with
    // the lowest code the class maps to it.
    std::vector<TCNAB_Remessa> GetRemessasBanco();
    qint32 GetLimiteNossoNumero();

    TDOZuBoleto &DozuBoleto() { return *FDozuBoleto; }
    // The controller's titles copied into the component (all of this bank, else the
    // remittance's refusal), with the first title's assignor and payment place: what the
    // remittance writes and the component's print forms print.
    TDOZuBoleto &CarregarTitulos(TOtr_CobBanc_Controle &ACobranca);

    // The component's assignor from a title; ATexto, when given, passes the name and address
    // texts (the web-service bridge strips special characters from them).
    static void PreencherCedenteComponente(TDOZuBoleto &ABoleto, const TOtr_CobBanc_TiTulo &ATitulo,
                                           QString (*ATexto)(const QString &) = nullptr);
    // The component title's negativation code and protest day kind from the title's.
    static void PreencherProtestoComponente(TDOZuTitulo &ATituloComponente, const TOtr_CobBanc_TiTulo &ATitulo);
    // The short code of a title kind ("DM", "NF"); empty outside the table.
    static QString EspecieComponente(TCtaCorrenteEspecieTitulo AEspecie);

private:
    void PreencherCedente(const TOtr_CobBanc_TiTulo &ATitulo);
    void PreencherTitulo(const TOtr_CobBanc_TiTulo &ATitulo);
    std::unique_ptr<TOtr_CobBanc_TiTulo> CopiarTituloRetorno(TDOZuTitulo &ATitulo);
    // Beneficiary and a new component title from ATitulo, for the derived values.
    TDOZuTitulo &Preparar(const TOtr_CobBanc_TiTulo &ATitulo);

    std::unique_ptr<TDOZuBoleto> FDozuBoleto;
    TDOZuTitulo *FTitulo = nullptr;
};
