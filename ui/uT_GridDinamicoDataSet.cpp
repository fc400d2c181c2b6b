/*
 * Shows the records of a data set as panels, keeping the panels between queries and refilling
 * them. Consultar walks the records of one slice, finds or creates a panel for each, and lets
 * IncrementoObjeto build its controls once and IncrementoDados fill them every time. CriarPainel
 * places a new panel at the next free position, held in FLeftPanel and FTopPanel. FContador tells
 * how far panels have been created or records skipped, and FRangeCount how many slices were shown;
 * Limpar resets these together with the panel list.
 */
#include "uT_GridDinamicoDataSet.h"

#include <QCoreApplication>

#include "TDataSource.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"

namespace {

// Qt property in which each panel carries its index, the key PainelDe searches by.
const char *const kIndice = "IndicePainel";

}  // namespace

TComponent *TGridDinamicoDataSet::ValidarOwner(TComponent *AOwner)
{
    // Called while the base class is being constructed, so a wrong owner is refused before any
    // object exists. A null owner fails the cast as well.
    if (!dynamic_cast<TForm *>(AOwner))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Owner tem que ser o form"));
    return AOwner;
}

TGridDinamicoDataSet::TGridDinamicoDataSet(TComponent *AOwner, TAbsDataBase *pBase) : TBase(ValidarOwner(AOwner), pBase) {}

TGridDinamicoDataSet::~TGridDinamicoDataSet()
{
    // An exception leaving a destructor would end the program.
    try {
        Limpar();
    } catch (...) {
    }
}

TForm *TGridDinamicoDataSet::Form() const
{
    return dynamic_cast<TForm *>(Owner());
}

TDataSet *TGridDinamicoDataSet::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

QList<TPanel *> TGridDinamicoDataSet::ObjectList() const
{
    // Panels destroyed elsewhere turn null in FObjectList and are left out here.
    QList<TPanel *> r;
    for (const QPointer<TPanel> &p : FObjectList)
        if (p)
            r.append(p);
    return r;
}

TField *TGridDinamicoDataSet::Campo(const QString &pFieldName)
{
    TDataSet *d = DataSet();
    return d ? d->FieldByName(pFieldName) : nullptr;
}

QString TGridDinamicoDataSet::GetCompName(int pTag, const QString &pCompName) const
{
    // With a container name of Grade, tag 3 and the name Edt this gives Grade_panel3Edt, so equal
    // control names in different panels stay distinct.
    return T_GridPaineis::NomeContainer(FMainParent) + QStringLiteral("_panel") + QString::number(pTag) + pCompName;
}

int TGridDinamicoDataSet::IndiceDe(TPanel *p) const
{
    return p ? p->property(kIndice).toInt() : -1;
}

TPanel *TGridDinamicoDataSet::PainelDe(int pIndice) const
{
    for (const QPointer<TPanel> &p : FObjectList)
        if (p && IndiceDe(p) == pIndice)
            return p;
    return nullptr;
}

TPanel *TGridDinamicoDataSet::CriarPainel(int pIndice)
{
    // Checked before the panel is created, so a refusal leaves neither a panel nor a changed
    // position.
    if (FPanelAlign != alNone && FPanelAlign != alTop)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo de alinhamento não implementado!"));
    auto *p = new TPanel(Form(), T_GridPaineis::Hospedeiro(FMainParent));
    p->SetParentColor(false);
    p->SetColor(CoresSistemaAtual().CorFundo);
    p->SetName(GetCompName(pIndice, QString()));
    p->setObjectName(p->Name());
    p->setProperty(kIndice, pIndice);
    p->SetCaption(QString());
    // Stays hidden until Consultar has filled the slice and decides which panels to show.
    p->setVisible(false);
    p->SetBevelOuter(bvRaised);
    p->setGeometry(FLeftPanel, FTopPanel, FPanelWidth, FPanelHeight);
    p->SetAlign(FPanelAlign);
    T_GridPaineis::Avancar(FPanelAlign, false, FMainParent ? FMainParent->width() : 0, FPanelWidth, FPanelHeight,
                           FLeftPanel, FTopPanel);
    FObjectList.append(p);
    return p;
}

void TGridDinamicoDataSet::ClicarMais()
{
    // With height 100 and Range 50 the test adds 101 * 25 = 2525: a top of 28000 gives 30525 and
    // passes, 28500 gives 31025 and is refused.
    if (FTopPanel + (FPanelHeight + 1) * (FRange / 2.0) > 31000)
        throw TExceptionValidacao(QStringLiteral("Limite de consulta atingido! Utilize os filtros"));
    Consultar(TpCns_Adicionar);
}

void TGridDinamicoDataSet::Consultar(TTipoConsulta pTipoConsulta)
{
    FCarregado = true;
    if (FPaginacao && !FPanelPaginacao && FMainParent) {
        TButton *lBotao = nullptr;
        FPanelPaginacao = T_GridPaineis::CriarPainelPaginacao(this, FMainParent, FPanelAlign, lBotao);
        FButtonPaginacao = lBotao;
        lBotao->OnClick = [this](QObject *) { ClicarMais(); };
    }
    if (FMainParent)
        FPanelWidth = T_GridPaineis::LarguraAjustada(FMainParent->width(), FPanelWidth);
    // Only an added slice returns to the operator's scroll position; other queries end at the top.
    const int lRolagem = pTipoConsulta == TpCns_Adicionar ? T_GridPaineis::PosicaoRolagem(FMainParent) : 0;
    T_GridPaineis::RolarPara(FMainParent, 0);
    if (pTipoConsulta == TpCns_Limpar)
        FRangeCount = 0;
    TDataSet *d = DataSet();
    bool lMostrar = d != nullptr;
    int n = 0;
    if (d) {
        // Going to the end first makes a data set that fetches on demand read its rows before they
        // are counted; First then puts the cursor back for the loop.
        d->Last();
        d->First();
        n = d->RecordCount();
    }
    if (lMostrar && pTipoConsulta == TpCns_Adicionar) {
        // With Range 50 and two slices shown, s is 100: 100 records bring the notice, 130 continue
        // at record 101.
        const int s = FRange * FRangeCount;
        if (n <= s) {
            TPZ_Mensagem::Aviso(QStringLiteral("Nenhum registro adicional encontrado!"));
            lMostrar = false;
        } else {
            d->SetRecNo(s + 1);
        }
    }
    if (lMostrar) {
        int i = 0;
        // Stays at the record count if the data ends before the slice is full; a full slice
        // replaces it with its last record's number.
        int lAtual = n;  // the record the cursor ends on
        while (!d->Eof()) {
            const int r = d->RecNo();
            if (FPanelPorRecNo) {
                bool lPular = false;
                try {
                    if (TField *f = d->FindField(QStringLiteral("SELECIONADO")))
                        lPular = !f->AsBoolean();
                } catch (...) {
                    lPular = false;  // unreadable: the record is shown
                }
                if (lPular) {
                    // A skipped record gets no panel and does not count towards the slice, but the
                    // counter still moves past it.
                    FContador = qMax(FContador, r);
                    d->Next();
                    continue;
                }
            }
            // Panel k shows record k + 1; by record number its panel is named by the number itself.
            const int lIndice = FPanelPorRecNo ? r : r - 1;
            // A counter below r means no panel was made for this record yet, so the search is
            // spared. Record 3 looks for panel 2, or for panel 3 when panels go by record number.
            TPanel *p = FContador < r ? nullptr : PainelDe(lIndice);
            if (!p) {
                p = CriarPainel(FPanelPorRecNo ? r : FContador);
                FContador = FPanelPorRecNo ? qMax(FContador, r) : FContador + 1;
                FPanelAtual = p;
                if (IncrementoObjeto)
                    IncrementoObjeto(p, d);
            }
            FPanelAtual = p;
            if (IncrementoDados)
                IncrementoDados(p, d, FTagField);
            ++i;
            if (FPaginacao && i >= FRange) {
                // Leaves before Next, so the cursor rests on the last record shown.
                lAtual = r;
                break;
            }
            d->Next();
        }
        if (FPaginacao && FPanelPaginacao) {
            // Without record numbering, panel lAtual belongs to the record after the last one
            // shown: after 50 records, panel 50 would hold record 51. If it is already pooled the
            // "+" panel takes its place, otherwise the next free position.
            if (TPanel *lPooled = PainelDe(lAtual))
                FPanelPaginacao->setGeometry(lPooled->geometry());
            else
                FPanelPaginacao->setGeometry(FLeftPanel, FTopPanel, FPanelWidth, FPanelHeight);
            FPanelPaginacao->resize(FPanelWidth, FPanelHeight);
            FPanelPaginacao->setVisible(true);
        }
        for (const QPointer<TPanel> &p : FObjectList) {
            if (!p)
                continue;
            const int k = IndiceDe(p);
            // Panels beyond the last record are hidden, not deleted, and wait for a later query.
            // For 50 records the visible ones are 0 to 49, or 1 to 50 by record number.
            const bool lVisivel = FPanelPorRecNo ? k <= lAtual : k < lAtual;
            p->setVisible(lVisivel);
            // Aligned panels stack in their parent's child order: keep it the panels' order.
            if (lVisivel)
                p->raise();
        }
        if (FPanelPaginacao)
            FPanelPaginacao->raise();
        // Counted only when a slice was shown, so a refused "+" does not shift the start of the
        // next one.
        ++FRangeCount;
    }
    T_GridPaineis::AjustarConteudo(FMainParent);
    // Pending layout events are handled before scrolling back. Other event handlers can run here
    // too.
    QCoreApplication::processEvents();
    T_GridPaineis::RolarPara(FMainParent, lRolagem);
}

void TGridDinamicoDataSet::Limpar()
{
    // isHidden looks at the container's own flag, so one in a form not yet on screen still counts
    // as shown and is shown again at the end.
    const bool lMostrar = FMainParent && !FMainParent->isHidden();
    if (lMostrar)
        FMainParent->setVisible(false);
    FRangeCount = 0;
    for (const QPointer<TPanel> &p : FObjectList)
        try {
            // Deleting a null pointer does nothing, so panels already gone are harmless; the try
            // lets the rest go on if one fails.
            delete p.data();
        } catch (...) {
        }
    FObjectList.clear();
    FPanelAtual = nullptr;
    // Must return to zero with the list: left at 50, it would give record 1 a panel numbered 50.
    FContador = 0;
    // With every panel gone the next one starts at the top again.
    FTopPanel = 0;
    FLeftPanel = 0;
    if (lMostrar && FMainParent)
        FMainParent->setVisible(true);
}
