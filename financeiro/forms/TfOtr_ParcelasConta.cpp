/*
 * Common base of the instalment windows: it gathers the account, instalment and cost-centre sets,
 * builds the controls from a table given by the derived class and runs the cost-centre editing.
 * Control enters through button actions bound with AoClicar and through the key handler, which
 * sends Esc, F10 and F9 to virtual methods. Derived classes generate rows through Gerar, whose
 * FGerando flag tells handlers to ignore the posts it causes. ModoCentroCusto has to follow each
 * start and end of a cost-centre edit, because it alone switches the buttons to match the state of
 * the set.
 */
#include "financeiro/forms/TfOtr_ParcelasConta.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "financeiro/TPortaFinanceiro.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

// Hands back the layout through the reference so the builder can add controls to it. The cast
// gives both branches of the conditional a common pointer type.
TPanel *Painel(TfOtr_ParcelasConta *pDono, const char *pNome, QBoxLayout *&pLayout, bool pLinha)
{
    auto *p = new TPanel(pDono);
    p->SetName(S(pNome));
    p->SetBevelOuter(bvNone);
    pLayout = pLinha ? static_cast<QBoxLayout *>(new QHBoxLayout(p)) : new QVBoxLayout(p);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return p;
}

}  // namespace

TfOtr_ParcelasConta::TfOtr_ParcelasConta(TComponent *AOwner, TMov_Conta *pConta, TMov_ContaParcela *pParcelas,
                                         TMov_ContaCentroCusto *pCentroCusto, std::span<const TControleTela> pControles,
                                         bool pPagar)
    : TModal(AOwner)
{
    // The account is settled first because the other two sets are created from it when missing. An
    // account passed in is used as it is, and pPagar matters only when there is none.
    FConta = pConta ? pConta
                    : pPagar ? static_cast<TMov_Conta *>(TBase::Create<TMov_ContaPagar>(this))
                             : TBase::Create<TMov_ContaReceber>(this);
    FParcelas = pParcelas ? pParcelas : TBase::Create<TMov_ContaParcela>(FConta);
    // Three sources in order: the caller's set, the one the account already has, and a new one.
    FCentroCusto = pCentroCusto ? pCentroCusto : FConta->CentroCusto();
    if (!FCentroCusto)
        FCentroCusto = TBase::Create<TMov_ContaCentroCusto>(FConta);
    // The chooser is looked up on each search, so one installed later is still found. An id of 0
    // becomes an unassigned value, so giving up is not taken for a record numbered 0.
    FCentroCusto->Pesquisas().Declarar(S("CentroCusto"), [] {
        TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
        const qint32 lId = p.EscolherCentroCusto ? p.EscolherCentroCusto() : 0;
        return lId == 0 ? Variant::Unassigned() : Variant(lId);
    });
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    QBoxLayout *lLinhaComandos = nullptr, *lLinhaCabecalho = nullptr, *lLinhaValores = nullptr;
    TPanel *lComandos = Painel(this, "Pn_Comandos", lLinhaComandos, true);
    lLinhaComandos->addStretch(1);
    TPanel *lCabecalho = Painel(this, "Pn_Cabecalho", lLinhaCabecalho, false);
    auto *lPaginas = new TPageControl(this);
    lPaginas->SetName(S("PgCtrl_Principal"));
    TPanel *lValores = Painel(this, "Pn_Valores", lLinhaValores, false);
    lLayout->addWidget(lComandos);
    lLayout->addWidget(lCabecalho);
    lLayout->addWidget(lPaginas, 1);
    lLayout->addWidget(lValores);
    // Containers and data sources are registered before Montar, which needs them to place and bind
    // the controls. The AoClicar calls come after it, since they look up buttons that exist only
    // then.
    FConstrutor = new TConstrutorTela(this, pControles);
    FConstrutor->Conteiner(S("Pn_Comandos"), lComandos, lLinhaComandos, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(S("Pn_Cabecalho"), lCabecalho, lLinhaCabecalho, 0, TPapelConteiner::Consulta);
    FConstrutor->Conteiner(S("Pn_Valores"), lValores, lLinhaValores, 0, TPapelConteiner::Consulta);
    FConstrutor->Paginas(lPaginas, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FConta);
    FConstrutor->Fonte(S("FParcelas"), FParcelas);
    FConstrutor->Fonte(S("FCentroCusto"), FCentroCusto);
    FConstrutor->Montar();
    AoClicar("Btn_CentroCustoNovo", [this] { Btn_CentroCustoNovoClick(); });
    AoClicar("Btn_CentroCustoEditar", [this] { Btn_CentroCustoEditarClick(); });
    AoClicar("Btn_CentroCustoExcluir", [this] { Btn_CentroCustoExcluirClick(); });
    AoClicar("Btn_CentroCustoGravar", [this] { Btn_CentroCustoGravarClick(); });
    AoClicar("Btn_CentroCustoCancelar", [this] { Btn_CentroCustoCancelarClick(); });
    TPZ_Interface::FinalizarLotesDataSource();
    // Setting Key to 0 marks the key as handled. Combinations such as Shift+Esc are left alone.
    // The virtual calls reach the derived class because the handler runs only once the window is
    // fully built.
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (Shift != Qt::NoModifier)
            return;
        if (Key == Qt::Key_Escape) {
            Key = 0;
            // A cell still being typed reaches its row first.
            if (FParcelas->DtSet()->State() == dsEdit || FParcelas->DtSet()->State() == dsInsert)
                FParcelas->Gravar();
            Sair();
        } else if (Key == Qt::Key_F10) {
            Key = 0;
            RefazerParcelas();
        } else if (Key == Qt::Key_F9 && TeclaF9()) {
            Key = 0;
        }
    };
    resize(860, 480);
    FCentroCusto->LoadDefault();
    ModoCentroCusto(false);
}

TfOtr_ParcelasConta::~TfOtr_ParcelasConta()
{
    delete FConstrutor;
}

QWidget *TfOtr_ParcelasConta::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_ParcelasConta::AoClicar(const char *pBotao, std::function<void()> pAcao)
{
    // A table without the button, or with another kind of control under that name, is accepted
    // silently, so windows need not offer every button.
    if (auto *b = qobject_cast<TButton *>(Controle(S(pBotao))))
        b->OnClick = [pAcao](QObject *) { pAcao(); };
}

void TfOtr_ParcelasConta::Gerar(TOtr_ContaParcelaGerar &pGerador)
{
    // The flag is lowered on failure as well. Left raised, it would make TfOtr_MovimentoFatura
    // ignore every later edit when it updates the account total.
    FGerando = true;
    try {
        pGerador.GeraParcelas();
    } catch (...) {
        FGerando = false;
        throw;
    }
    FGerando = false;
    FParcelas->DtSet()->First();
}

bool TfOtr_ParcelasConta::CentroCustoEmEdicao() const
{
    const TDataSetState e = FCentroCusto->DtSet()->State();
    return e == dsEdit || e == dsInsert;
}

void TfOtr_ParcelasConta::ModoCentroCusto(bool pEdicao)
{
    // The two groups are always opposite: saving, cancelling and the input fields work during an
    // edit, while new, edit and delete work outside it.
    for (const char *n : {"Btn_CentroCustoGravar", "Btn_CentroCustoCancelar", "DBBtnEd_CentroCustoId",
                          "DBEd_CentroCustoValor"})
        if (QWidget *w = Controle(S(n)))
            w->setEnabled(pEdicao);
    for (const char *n : {"Btn_CentroCustoNovo", "Btn_CentroCustoEditar", "Btn_CentroCustoExcluir"})
        if (QWidget *w = Controle(S(n)))
            w->setEnabled(!pEdicao);
    // The constructor calls this before the window is shown, when no control is visible, so focus
    // moves only on later calls.
    if (QWidget *w = Controle(S(pEdicao ? "DBBtnEd_CentroCustoId" : "Btn_CentroCustoNovo")); w && w->isVisible())
        TPZ_Interface::SetFocus(w);
}

void TfOtr_ParcelasConta::Btn_CentroCustoNovoClick()
{
    // Proposes what is still uncovered: with instalments of 300.00 and cost centres of 120.00 the
    // new row starts at 180.00. A remainder that rounds to 0.00, such as 0.004, counts as fully
    // covered and is refused.
    const double lResto = FParcelas->SomaParcelas() - FCentroCusto->SomaParcelas();
    if (TPZ_Numeric::Arredondar(lResto, 2, true) <= 0)
        throw TExceptionValidacao(S("O Valor de centro de custo lançado, ja corresponde ao valor total da conta!"));
    FCentroCusto->Incluir();
    FCentroCusto->Campo(S("FK_CONTA"))->SetAsVariant(FConta->Campo(S("ID"))->AsVariant());
    FCentroCusto->Campo(S("VALOR"))->SetAsFloat(lResto);
    ModoCentroCusto(true);
}

void TfOtr_ParcelasConta::Btn_CentroCustoEditarClick()
{
    if (FCentroCusto->DtSet()->IsEmpty())
        return;
    FCentroCusto->Editar();
    ModoCentroCusto(true);
}

void TfOtr_ParcelasConta::Btn_CentroCustoExcluirClick()
{
    if (FCentroCusto->DtSet()->IsEmpty())
        return;
    if (!TPortaMensagem::Perguntar(
            TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"), QLatin1String("Centro de custo")), false))
        return;
    // No mode change is needed, as the delete button is enabled only outside an edit.
    FCentroCusto->Excluir();
}

void TfOtr_ParcelasConta::Btn_CentroCustoGravarClick()
{
    // If saving throws, the mode is not switched and the fields stay open for correction.
    FCentroCusto->Gravar();
    ModoCentroCusto(false);
}

void TfOtr_ParcelasConta::Btn_CentroCustoCancelarClick()
{
    // Declining leaves the row in edit with what was typed.
    if (!TPortaMensagem::Perguntar(
            TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), QLatin1String("Centro de Custo")),
            false))
        return;
    FCentroCusto->Cancelar();
    ModoCentroCusto(false);
}

// The caller decides whether cost centres are obligatory. Once there are any, they must equal
// VALOR_TOTAL either way: against 300.00, a sum of 299.99 or 300.01 throws, while 300.004 rounds
// to a match.
void TfOtr_ParcelasConta::ConferirCentroCusto(bool pObrigatorio)
{
    if (pObrigatorio && FCentroCusto->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("É obrigatório cadastrar o centro de custo!"));
    if (FCentroCusto->DtSet()->IsEmpty())
        return;
    // Compared at two places: a sum of floating rows is never exactly the total.
    const double lSoma = TPZ_Numeric::Arredondar(FCentroCusto->SomaParcelas(), 2, true);
    const double lTotal = TPZ_Numeric::Arredondar(FConta->Campo(S("VALOR_TOTAL"))->AsFloat(), 2, true);
    // Done before the checks that throw, so the grid is back on its first row even when the exit
    // is refused.
    FCentroCusto->DtSet()->First();
    if (lSoma > lTotal)
        throw TExceptionValidacao(S("Valor do centro de custo maior que o total a conta!"));
    if (lSoma < lTotal)
        throw TExceptionValidacao(S("Valor do centro de custo menor que o total a conta!"));
}
