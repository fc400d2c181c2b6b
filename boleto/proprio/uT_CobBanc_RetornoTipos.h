#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

#include "DOZuCodigoLista.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"

// What banks answer about billing titles and what may be asked of them. The ordinals of
// TCNAB_Retorno_Tipo are stored in the database: the order is fixed.
enum TCNAB_Retorno_Tipo : quint8 {
    TCNAB_RT_ENTRADA_CONFIRMADA,
    TCNAB_RT_ENTRADA_REJEITADA,
    TCNAB_RT_TRANSFERENCIA_CARTEIRA_ENTRADA,
    TCNAB_RT_TRANSFERENCIA_CARTEIRA_BAIXA,
    TCNAB_RT_LIQUIDACAO,
    TCNAB_RT_BAIXA,
    TCNAB_RT_TITULOS_EM_CARTEIRA,
    TCNAB_RT_ABATIMENTO_CONCEDIDO,
    TCNAB_RT_ABATIMENTO_CANCELADO,
    TCNAB_RT_VENCIMENTO_ALTERADO,
    TCNAB_RT_LIQUIDACAO_APOS_BAIXA_OU_NAO_REGISTRADO,
    TCNAB_RT_CONFIRMACAO_RECEBIMENTO_INSTRUCAO_PROTESTO,
    TCNAB_RT_CONFIRMACAO_RECEBIMENTO_INSTRUCAO_SUSTACAO,
    TCNAB_RT_REMESSA_CARTORIO,
    TCNAB_RT_RETIRADA_CARTORIO,
    TCNAB_RT_PROTESTADO_E_BAIXADO,
    TCNAB_RT_INSTRUCAO_REJEITADA,
    TCNAB_RT_CONFIRMACAO_PEDIDO_ALTERACAO_OUTROS_DADOS,
    TCNAB_RT_DEBITO_TARIFA_CUSTA,
    TCNAB_RT_OCORRENCIA_SACADO,
    TCNAB_RT_ALTERACAO_DADOS_REJEITADA,
    TCNAB_RT_OUTROS,
};

// One remittance instruction a bank accepts: its number without leading zeros, its code as
// a number in text ("2", "31") and the instruction kind it stands for.
struct TCNAB_Remessa {
    qint32 Banco = 0;
    QString Codigo;
    TCobBanc_TipoOcorrencia Descricao = kCobBancOcorrenciaRegistro;
};

// The answer of a lookup. "-1" and an empty text when nothing answered; Tipo then means
// nothing, and callers that collect return types pass such a result over.
struct TCNABFunctionRecord {
    QString Codigo = QStringLiteral("-1");
    QString Descricao;
    TCNAB_Retorno_Tipo Tipo = TCNAB_RT_OUTROS;

    bool Encontrado() const { return Codigo != u"-1"; }
};

// The text of an instruction kind 2 to 14; empty for any other value.
QString CNABDescricaoInstrucao(TCobBanc_TipoOcorrencia AInstrucao);
// The result text of a return-log row: 0 "Aceito", 1 "Recusado", 2 "Erro"; empty otherwise.
QString CNABDescricaoSucessoErro(int ASucessoErro);

// One bank's rows of a code table, in table order. Bank 0 rows answer every bank.
template <typename E>
struct TCNABTabelaBanco {
    qint32 Banco = 0;
    std::span<const TCodigoTexto<E>> Linhas;
};

// The constant tables, bank by bank in table order. Return codes: {code, return type,
// text}. Instructions: {code, kind} (the web-service rows have no code). Occurrence
// reasons: {code, return codes the row answers joined by "|", text}.
std::span<const TCNABTabelaBanco<TCNAB_Retorno_Tipo>> CNABTabelaRetorno();
std::span<const TCNABTabelaBanco<TCobBanc_TipoOcorrencia>> CNABTabelaRemessa();
std::span<const TCNABTabelaBanco<TCobBanc_TipoOcorrencia>> CNABWsTabelaRemessa();
std::span<const TCNABTabelaBanco<TCNAB_Retorno_Tipo>> CNABWsTabelaRetorno();
std::span<const TCNABTabelaBanco<const char *>> CNABTabelaOcorrencia();

// Which instruction kind a title may receive: every required return type logged, no
// forbidden one, and no blocking instruction still pending. Sets are bit masks by ordinal.
struct TCNABPermissaoInstrucao {
    TCobBanc_TipoOcorrencia Instrucao;
    quint32 Requeridos;
    quint32 Proibidos;
    quint32 Bloqueios;
};
std::span<const TCNABPermissaoInstrucao> CNABTabelaPermissaoInstrucao();

// The file (CNAB) road.
class TCNABRetornoFunctions {
public:
    // Banks 077 and 637 answer through the boleto component's bridge; the others from the
    // table. A bank without a file interface raises the factory's refusal.
    static TCNABFunctionRecord GetValueRetorno(qint32 pBanco, qint32 pCodigo);
    static TCNABFunctionRecord GetValueRetornoAntigo(qint32 pBanco, qint32 pCodigo);
    static std::vector<TCNAB_Remessa> GetRemessasBanco(qint32 pBanco);
    // The reason pCodigo gives within the return code pCodigoRetorno; Tipo is never set.
    static TCNABFunctionRecord GetValueOcorrencia(qint32 pBanco, qint32 pCodigo, qint32 pCodigoRetorno);
    static TCNABFunctionRecord GetValueOcorrenciaAntigo(qint32 pBanco, qint32 pCodigo, qint32 pCodigoRetorno);

    // The return types of a title's logged codes, codes nothing answers passed over.
    static QList<TCNAB_Retorno_Tipo> GetTiposRetorno(qint32 pBanco, const QList<qint32> &pCodigos);
    // True for the texts the return log counts as errors.
    static bool RetornoComErro(const QString &pDescricao);
    // Whether the instruction kind may be asked of a title with these return types and
    // these instructions still pending. A kind without a row is never allowed.
    static bool PermiteInstrucao(TCobBanc_TipoOcorrencia pInstrucao, const QList<TCNAB_Retorno_Tipo> &pTipos,
                                 const QList<TCobBanc_TipoOcorrencia> &pPendentes);
};

// The web-service road: codes compare as texts and banks are not mapped.
class TCnabRetornoFunctionsWs {
public:
    static TCNABFunctionRecord GetValueRetorno(qint32 pBanco, const QString &pCodigo);
    static std::vector<TCNAB_Remessa> GetRemessasBanco(qint32 pBanco);
    static QList<TCNAB_Retorno_Tipo> GetTiposRetorno(qint32 pBanco, const QStringList &pCodigos);
};
