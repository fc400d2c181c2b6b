/*
 * Presents a record set to a running report as a list of selected row numbers and moves the record
 * set's cursor along it. Iniciar opens the data, remembers the cursor, silences bound controls and
 * indexes the detail rows by their link fields. Posicionar then picks the rows for the master's
 * current row, so it has to be called again whenever the master moves, and IrPara steps among
 * them. Terminar undoes what Iniciar did to the record set and clears the run's state.
 */
#include "reports/TRelPipeline.h"

#include "TAbsRelDataset.h"
#include "TDataSet.h"
#include "TField.h"
#include "reports/TRelPropriedades.h"
#include "uT_TipoComumException.h"

TRelPipeline::TRelPipeline() = default;

TRelPipeline::~TRelPipeline()
{
    // A run still open at this point moves the caller's cursor back, so a record set handed in has
    // to outlive that run.
    Terminar();
}

void TRelPipeline::SetDataSet(TDataSet *pDataSet)
{
    // Setting one source drops the other; passing null clears only this one.
    FDataSet = pDataSet;
    if (pDataSet)
        FQuery = nullptr;
}

void TRelPipeline::SetQuery(TAbsQuery *pQuery)
{
    FQuery = pQuery;
    if (pQuery)
        FDataSet = nullptr;
}

TDataSet *TRelPipeline::DataSet() const
{
    if (FDataSet)
        return FDataSet;
    return FTabela.get();
}

TAbsRelDataset &TRelPipeline::TabelaPropria()
{
    if (!FTabela) {
        FTabela = std::make_unique<TAbsRelDataset>();
        // The table takes the name held at its creation; a later SetNome does not reach it.
        FTabela->SetName(FNome);
    }
    return *FTabela;
}

void TRelPipeline::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Texto("nome", FNome);
    pVisitante.Texto("conexao", FConexao);
    pVisitante.Texto("mestre", FMestre);
    pVisitante.Texto("ligacao", FLigacao);
    pVisitante.TextoLongo("sql", FSQL);
}

QString TRelPipeline::Chave(const std::vector<TField *> &pCampos) const
{
    QString lChave;
    for (TField *f : pCampos) {
        // A null becomes a sign of its own, so it matches another null but not an empty text. The
        // separator after each value keeps ("1", "23") apart from ("12", "3").
        lChave += f->IsNull() ? QStringLiteral("\x1e") : f->AsString();
        lChave += QChar(0x1f);
    }
    return lChave;
}

void TRelPipeline::Iniciar(TRelPipeline *pMestre)
{
    // Ends an earlier run first; otherwise its link fields and index would be added to.
    Terminar();
    TDataSet *lDados = DataSet();
    if (!lDados)
        throw TExceptionValidacao(QStringLiteral("O pipeline \"%1\" do relatório não tem dados.").arg(FNome));
    if (!lDados->Active())
        lDados->Open();
    lDados->CheckBrowseMode();
    // Zero stands for no position to return to, which Terminar checks.
    FMarcaOriginal = lDados->IsEmpty() ? 0 : lDados->GetBookmark();
    lDados->DisableControls();
    FControlesDesligados = true;
    FPipelineMestre = pMestre;
    if (pMestre && !FLigacao.trimmed().isEmpty()) {
        for (const QString &lPar : FLigacao.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList lLados = lPar.split(QLatin1Char('='));
            // A pair without exactly one "=" leaves both fields null and is refused like an
            // unknown field name.
            TField *lMestre = lLados.size() == 2 ? pMestre->Campo(lLados[0].trimmed()) : nullptr;
            TField *lDetalhe = lLados.size() == 2 ? Campo(lLados[1].trimmed()) : nullptr;
            if (!lMestre || !lDetalhe)
                throw TExceptionValidacao(
                    QStringLiteral("Ligação \"%1\" do pipeline \"%2\" com \"%3\" não confere com os campos.")
                        .arg(lPar, FNome, pMestre->Nome()));
            FCamposMestre.push_back(lMestre);
            FCamposDetalhe.push_back(lDetalhe);
        }
        // One pass over the detail rows: each master row then finds its rows at once.
        const int lTotal = lDados->RecordCount();
        for (int r = 0; r < lTotal; ++r) {
            lDados->GotoRow(r);
            // Detail rows linked to 7, 8 and 7 give the key of 7 the rows 0 and 2, and the key of
            // 8 the row 1.
            FIndiceLigacao[Chave(FCamposDetalhe)].push_back(r);
        }
    }
    // Reads the master's current link values, so the master must be started and positioned before
    // its detail.
    Posicionar();
}

void TRelPipeline::Terminar()
{
    TDataSet *lDados = DataSet();
    if (FControlesDesligados && lDados) {
        // The cursor goes back while controls are still off. FControlesDesligados makes each
        // EnableControls answer one DisableControls, even if Terminar runs twice.
        if (FMarcaOriginal && lDados->BookmarkValid(FMarcaOriginal))
            lDados->GotoBookmark(FMarcaOriginal);
        lDados->EnableControls();
    }
    FControlesDesligados = false;
    FMarcaOriginal = 0;
    FPipelineMestre = nullptr;
    FCamposMestre.clear();
    FCamposDetalhe.clear();
    FIndiceLigacao.clear();
    FLinhas.clear();
    FIndice = -1;
}

void TRelPipeline::Posicionar()
{
    FLinhas.clear();
    FIndice = -1;
    TDataSet *lDados = DataSet();
    if (!FCamposMestre.empty()) {
        // A master row without details leaves the list empty and the index at -1, and the cursor
        // does not move.
        const auto it = FIndiceLigacao.constFind(Chave(FCamposMestre));
        if (it != FIndiceLigacao.constEnd())
            FLinhas = *it;
    } else {
        // Without a link the record set is read as it stands now: a master's
        // handler may have reopened or filtered it for the current master row.
        const int lTotal = lDados->RecordCount();
        FLinhas.resize(size_t(lTotal));
        for (int r = 0; r < lTotal; ++r)
            FLinhas[size_t(r)] = r;
    }
    if (!FLinhas.empty())
        IrPara(0);
}

void TRelPipeline::IrPara(int pIndice)
{
    if (pIndice < 0 || pIndice >= Contagem())
        return;
    FIndice = pIndice;
    // The record set's own position is asked each time: a handler may have moved it.
    const int lLinha = FLinhas[size_t(pIndice)];
    TDataSet *lDados = DataSet();
    // RecNo counts from 1 and the stored rows from 0, so row 0 is record 1.
    if (lDados->RecNo() - 1 != lLinha)
        lDados->GotoRow(lLinha);
}

TField *TRelPipeline::Campo(const QString &pNome) const
{
    TDataSet *lDados = DataSet();
    return lDados ? lDados->FindField(pNome) : nullptr;
}

Variant TRelPipeline::Valor(const QString &pCampo) const
{
    TField *f = Campo(pCampo);
    return f ? f->AsVariant() : Variant::Null();
}
