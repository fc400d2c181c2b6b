/*
 * Plain value records that carry one guide from the invoice data to the GNRE service and bring the
 * answers back. TGNREGuia is what gets sent, and TGNREResultado ties an exchange together by
 * pointing at that guide and owning the reception answer and the batch answer.
 * TGNREConfigUFResposta stands beside them and holds, as flags and lists of codes, what a guide
 * has to carry for each receita. None of the records checks its content: numbers, dates and flags
 * start at zero or false, so whoever fills or reads a record must tell an unset field from a real
 * one.
 */
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "Currency.h"
#include "DateUtils.h"

// The program's own records of one GNRE guide and of the three services' answers, apart
// from the component's document model: the invoice export fills a TGNREGuia, the driver
// reads it and hands back a TGNREResultado. Amounts are Currency: they must match the guide
// the authority issues to the cent.

class TGNRETipoBasico {
public:
    QString codigo;
    QString descricao;
};
using TGNREReceitasDetalhamento = TGNRETipoBasico;
using TGNREReceitasProduto = TGNRETipoBasico;
using TGNREReceitasPeriodoApuracao = TGNRETipoBasico;
using TGNREReceitasDocumentoOrigem = TGNRETipoBasico;
using TGNRETiposBasicos = QList<TGNRETipoBasico>;

// Describes an extra field that may be asked for. The value itself travels in TGNRECampoExtra,
// which has a code and a type of the same C++ types.
class TGNREReceitasCamposAdicionais {
public:
    qint32 codigo = 0;
    QString titulo;
    bool obrigatorio = false;
    qint32 tamanho = 0;
    qint32 casasDecimais = 0;
    QChar tipo;  // "D": a date
};

// A receita is itself a code and description pair, extended with its demands. Where a demand is a
// choice among codes, the list of options stands next to its flag, as produtos does after
// exigeProduto.
class TGNREReceitas : public TGNRETipoBasico {
public:
    bool courier = false;
    bool exigeDetalhamentoReceita = false;
    TGNRETiposBasicos detalhementoReceitas;
    bool exigeProduto = false;
    TGNRETiposBasicos produtos;
    bool exigePeriodoReferencia = false;
    bool exigePeriodoApuracao = false;
    TGNRETiposBasicos periodoApuracao;
    bool exigeParcela = false;
    // A QChar never assigned is the null character, not "P", so an unfilled record reads as asking
    // for the total.
    QChar exigeValor;  // "P" the principal value; anything else the total
    bool exigeDocumentoOrigem = false;
    TGNRETiposBasicos tipoDocumentoOrigem;
    bool exigeContribuinteDestinatario = false;
    bool exigeCampoAdicionais = false;
    QList<TGNREReceitasCamposAdicionais> camposAdicionais;
};

class TGNRESituacao {
public:
    qint32 codigo = 0;
    QString descricao;
};

class TGNREConfigUFResposta {
public:
    quint8 ambiente = 0;  // 1 production, 2 homologation
    QString uf;
    TGNRESituacao situacaoConsulta;
    bool exigeUFFavorecida = false;
    bool exigeReceita = false;
    QList<TGNREReceitas> receitas;
    bool exigeContribuinteEmitente = false;
    bool exigeDataVencimento = false;
    bool exigeConvenio = false;
    bool exigeDataPagamento = false;
};

class TGNRECampoExtra {
public:
    qint32 Codigo = 0;
    QChar Tipo;
    QString Valor;
};

// All fields start at zero, and zero is no month, so a reference never filled can be told from a
// real period.
class TGNREReferencia {
public:
    qint32 Periodo = 0;
    qint32 Mes = 0;
    qint32 Ano = 0;
    qint32 Parcela = 0;
};

// The unique_ptr member makes a guide movable but not copyable, so pass it by reference or
// pointer. Reading c39_camposExtras needs a null test first.
class TGNREGuia {
public:
    QString c01_ufFavorecida;
    QString c02_Receita;
    QString c25_detalhamentoReceita;
    QString c26_produto;
    quint8 c27_tipoIdentificacaoEmitente = 0;
    QString c03_idContribuinteEmitente;
    QString c28_tipoDocOrigem;
    QString c04_docOrigem;
    Currency c06_valorPrincipal;
    // A date never filled stays 0, so a reader has to test for 0, not for null.
    TDateTime c14_dataVencimento = 0;
    QString c15_convenio;
    QString c16_razaoSocialEmitente;
    QString c17_inscricaoEstadualEmitente;
    QString c18_enderecoEmitente;
    QString c19_municipioEmitente;
    QString c20_ufEnderecoEmitente;
    QString c21_cepEmitente;
    QString c22_telefoneEmitente;
    quint8 c34_tipoIdentificacaoDestinatario = 0;
    QString c35_idContribuinteDestinatario;
    QString c36_inscricaoEstadualDestinatario;
    QString c37_razaoSocialDestinatario;
    QString c38_municipioDestinatario;
    TDateTime c33_dataPagamento = 0;
    Currency ValorFECP;
    TGNREReferencia c05_referencia;
    // No flow fills it: null until someone does.
    std::unique_ptr<QList<TGNRECampoExtra>> c39_camposExtras;
    QString c39_camposExtrasNFEChAsc;
    QString c42_identificadorGuia;
    QString cControleInterno_PathArquivo;
    QString cControleInterno_PathArquivoRet;
    QString cControleInterno_PathArquivoLoteRet;
};

class TGNREGuiaRetornoRecibo {
public:
    QString numero;
    TDateTime dataHoraRecibo = 0;
    qint32 tempoEstimadoProc = 0;  // milliseconds
};

class TGNRESituacaoRecepcao : public TGNRESituacao {
public:
    qint32 guiaErro = 0;
};

class TGNREGuiaRetorno {
public:
    quint8 ambiente = 0;
    TGNRESituacaoRecepcao situacaoRecepcao;  // 100: received
    TGNREGuiaRetornoRecibo recibo;
};

// Document numbers, codes, the digit line and the bar code are kept as text, because a number
// would lose their leading zeros.
class TGNREResultadoProcessado {
public:
    QString SequenciaGuia;
    QString UFFavorecida;
    QString CodigoReceita;
    qint8 EmitenteTipoDoc = 0;
    QString EmitenteDocumento, EmitenteRazaoSocial, EmitenteEndereco, EmitenteMunicipio, EmitenteUF, EmitenteCEP,
        EmitenteTelefone;
    qint8 DestinatarioTipoDoc = 0;
    QString DestinatarioDocumento, DestinatarioMunicipio;
    QString Produto, NumDocOrigem, Convenio, InformacoesCompl;
    TDateTime DataVencimento = 0;
    TDateTime DataLimitePagto = 0;
    QString PeriodoReferencia, MesAnoReferencia;
    qint32 Parcela = 0;
    Currency ValorPrincipal, AtualizacaoMonetaria, Juros, Multa;
    QString RepresentacaoNumerica;
    QString CodigoBarras;
    qint32 QtdVias = 0;
    QString NroControle;
    QString IdentGuia;
    bool GeradaContingencia = false;
};

// Carries SequenciaGuia just as TGNREResultadoProcessado does, so a rejection can be matched to
// the guide it belongs to.
class TGNREResultadoProcessadoErro {
public:
    QString SequenciaGuia;
    QString NomeCampo;
    qint32 CodigoMotivoRej = 0;
    QString DescricaoMotivoRej;
};

// Processed guides and rejections are separate lists and either may be empty, so a reader should
// look at both before deciding how the batch went.
class TGNREResultadoLoteRetorno {
public:
    QString numeroRecibo;
    quint8 ambiente = 0;
    TGNRESituacao situacaoProcess;
    QString ProtocoloLote;
    QStringList resultado;
    QList<TGNREResultadoProcessado> resultadoProcessado;
    QList<TGNREResultadoProcessadoErro> resultadoProcessadoErro;
};

// The two answers are null until someone sets them, so test each before reading it. GNREGuia is a
// bare pointer: the caller's guide has to stay alive for as long as the result is read. Owning the
// answers through unique_ptr also means that a result can be moved but not copied.
class TGNREResultado {
public:
    TGNREGuia *GNREGuia = nullptr;  // the caller's
    std::unique_ptr<TGNREGuiaRetorno> GNRERetornoGuia;
    std::unique_ptr<TGNREResultadoLoteRetorno> GNREConsultaResult;
};

// The three kinds of guide of an invoice, by their ordinals in NOTA_FISCAL_GNRE.TIPO.
enum TExp_GNREOnlineTipo : int { GnreExp_Normal = 0, GnreExp_Difal = 1, GnreExp_FCP = 2 };

// "ST", "Difal", "FCP": the kind's name in the operator's messages.
QString NomeTipoGNRE(TExp_GNREOnlineTipo pTipo);
// The kind's receita code: "100099", "100102", "100129".
QString ReceitaTipoGNRE(TExp_GNREOnlineTipo pTipo);
