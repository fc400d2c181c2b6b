#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "DateUtils.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"

class TAbsMemDataSet;
class TOtr_CobBanc_TiTulo;
class TOtr_CobBanc_TiTuloList;

// One boleto flattened into ready-to-print values: what every boleto layout, the
// report-free PDF and the e-mail and WhatsApp texts read. Texts are never cut to a
// width: a shortened PIX code or instruction would print a boleto that cannot be paid.
struct TRegistroBoleto {
    qint32 TipoOcorrencia = 0;
    QString OcorrenciaOriginal, DescricaoOcorrenciaOriginal;
    QString Cedente_Codigo, Cedente_Nome, Cedente_TipoInscricao, Cedente_NumeroCPFCGC;
    QString Cedente_Rua, Cedente_Numero, Cedente_Complemento, Cedente_Bairro, Cedente_Cidade, Cedente_EMail,
        Cedente_Estado, Cedente_CEP;
    QString Cedente_CC_CodigoAgencia, Cedente_CC_DigitoAgencia, Cedente_CC_NumeroConta, Cedente_CC_DigitoConta,
        Cedente_CC_NomeCliente;
    QString Cedente_BC_Codigo, Cedente_BC_Digito, Cedente_BC_Nome, Cedente_CC_AgCodCed;
    QString Sacado_Nome, Sacado_TipoInscricao, Sacado_NumeroCPFCGC;
    QString Sacado_Rua, Sacado_Numero, Sacado_Complemento, Sacado_Bairro, Sacado_Cidade, Sacado_EMail, Sacado_Estado,
        Sacado_CEP;
    QString LocalPagamento, SeuNumero, NossoNumero, NossoNumeroCompleto, NumeroDocumento, Carteira, AceiteDocumento,
        EspecieDocumento;
    TDateTime DataProcessamento = 0, DataDocumento = 0, DataVencimento = 0, DataOcorrencia = 0, DataCredito = 0,
              DataAbatimento = 0, DataDesconto = 0, DataMoraJuros = 0, DataProtesto = 0, DataBaixa = 0;
    double ValorDocumento = 0, ValorDespesaCobranca = 0, ValorAbatimento = 0, ValorDesconto = 0, ValorMoraJuros = 0,
           ValorIOF = 0, ValorOutrasDespesas = 0, ValorOutrosCreditos = 0, ValorPago = 0, ValorLiquidoACreditar = 0;
    QString Instrucao;
    QByteArray Imagem;
    QString CodigoBarra, LinhaDigitavel, QrCodePix;
    QString DiscriminacaoItens, DiscriminacaoMensalidade, DiscriminacaoMensalidadeValor, DiscriminacaoMensalidadeObs;
    qint32 QuantidadeParcela = 0, NroParcela = 0, ClienteID = 0, ContaID = 0;
    // Beyond the layouts' fields: the report-free PDF's header.
    QString Cedente_Telefone;
};

// The one builder of the print record, for the report layouts and the report-free PDF.
class TOtr_BoletoRegistro {
public:
    TOtr_BoletoRegistro() = delete;

    // The records of the printable titles (an unconfirmed web-service title has none),
    // ordered by client, account and due date. Every title is checked before any record
    // is returned, so a fault never leaves a boleto printed half. pHoje stands for the
    // clock where a title carries no processing date.
    static std::vector<TRegistroBoleto> Montar(TOtr_CobBanc_TiTuloList &pLista, TDateTime pHoje = 0);
    // One title; the title's CodigoTransmicao of bank 399 is padded in place.
    static TRegistroBoleto Montar(TOtr_CobBanc_TiTulo &pTitulo, TDateTime pHoje = 0);
    static bool Imprimivel(const TOtr_CobBanc_TiTulo &pTitulo);

    // The printed abbreviation of a title kind ("NPR" for the rural promissory note).
    static QString SiglaEspecie(TCtaCorrenteEspecieTitulo pEspecie);

    // The record set of the layouts: field definitions in record order, then the rows.
    static void CriarCampos(TAbsMemDataSet &pDtSet);
    static void Gravar(TAbsMemDataSet &pDtSet, const TRegistroBoleto &pRegistro);
    // The same order the records come in: client, account, due date.
    static QString Ordem() { return QStringLiteral("ClienteID;ContaID;DataVencimento"); }

    // Money as the instructions write it: "R$ 1.234,56".
    static QString Dinheiro(double pValor);
};
