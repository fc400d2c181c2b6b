#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

#include "DateUtils.h"
#include "TBaseSelecao.h"
#include "Variant.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"

class TCad_CNABLoteAlteracao;

// A set of instruction kinds 2 to 14, bit n for kind n.
using TInstrucaoType = quint16;
constexpr TInstrucaoType InstrucaoBit(int pTipo) { return TInstrucaoType(1u << pTipo); }

// What the instruction dialog answers: the kind (255 for none) and its value (null when the
// kind takes none).
struct TResultInstrucao {
    Variant FValue = Variant::Null();
    quint8 FTipo = 255;
};

// The receivable instalments whose boletos reached the bank, and one instruction for the
// current one: by file (an alteration row the next remittance sends) or by web service (sent
// at once, logged and recorded as sent). Which kinds an instalment may receive follows from the
// bank's answers recorded so far and the instructions still pending.
class TSel_ContaBoletoInstrucao : public TBaseSelecao {
public:
    enum TPeriodoTipo : quint8 { PerTp_DtEmissao = 0, PerTo_DtVencimento = 1 };
    enum TPclSt : quint8 { TPcl_Aberto, TPcl_Parcial, TPcl_Liquidada, TPcl_Vencida, TPcl_Nenhum = 255 };

    explicit TSel_ContaBoletoInstrucao(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    // Filters, cleared after each Abrir.
    quint8 Tipo = 255;  // TCobBancStatusFiltro, 255 none
    qint32 Empresa = 0, Cliente = 0, ContaC = 0, ParcelaID = 0;
    bool Confirmado = true;
    TPeriodoTipo DataTipo = PerTo_DtVencimento;
    TDateTime DataIni = 0, DataFim = 0;
    quint8 Status = TPcl_Nenhum;
    // The bank's reason after a refused web-service instruction; empty after a confirmed one.
    QString Erro;
    TInstrucaoType FInstrucoes = 0;

    // The workstation's clock of the one-hour rule (unset: now).
    std::function<QDateTime()> RelogioEstacao;
    // The dialog that picks the kind and its value (the screens install TInstrucaoExecute);
    // unset, nothing is chosen.
    static std::function<TResultInstrucao(TInstrucaoType)> &Dialogo();

    void Abrir() override;
    void LimpaFiltro() override;
    QString RetornaSQL() override;
    QString RetornaFiltro() override;

    // One instruction for the current row by its road; the CNAB_LOTE_ALTERACAO row's ID, 0 when
    // none was written (a due-date change by file), -1 when the operator chose nothing. The
    // value-returning form is Executar; Execute keeps it in Resultado.
    qint32 Executar();
    void Execute() override { FResultado = Executar(); }
    qint32 Resultado() const { return FResultado; }
    qint32 ExecuteArquivo();
    // pTipo 255 asks the dialog; another kind is sent with pValue as it is.
    qint32 ExecuteWs(const Variant &pValue, quint8 pTipo);

    void CarregarInstrucoesArquivo();
    void CarregarInstrucoesWs();
    // The local updates of an instruction on the current row's instalment, in the selection's
    // transaction.
    void AplicarInstrucao(const TResultInstrucao &pResult, bool pConfirmado);

    // The instruction rules as the table keeps them, kinds 3, 4 and 12 never offered. pBanco is
    // the bank number (8 and 33 read 353's tables).
    static TInstrucaoType RegrasInstrucao(const std::vector<TCNAB_Remessa> &pRemessas,
                                          const QList<TCNAB_Retorno_Tipo> &pVistos,
                                          const QList<TCobBanc_TipoOcorrencia> &pPendentes);
    static qint32 BancoDasTabelas(qint32 pBanco);

private:
    qint32 IdAtual() const;
    // The alteration row of the current instalment; a null status keeps the row's default.
    qint32 IncluirAlteracao(TCad_CNABLoteAlteracao &pAlteracao, quint8 pTipo, const Variant &pStatus,
                            const QString &pErro);
    QDateTime Agora() const;
    qint32 FResultado = 0;
};
