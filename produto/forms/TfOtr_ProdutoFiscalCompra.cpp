/*
 * Shows and edits the purchase-side values of one fiscal row in a modal window built from a table
 * of control descriptions. The constructor does all the wiring: the builder gets its container and
 * data source, creates the controls, and only then can they be looked up by name. Whether the
 * inputs take typing is settled once, at construction, from the state of the product that owns the
 * fiscal row. Edits go straight to the fields of that entity, and posting it is left to its owner.
 */
#include "produto/forms/TfOtr_ProdutoFiscalCompra.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Fiscal.h"
#include "TPZ_Interface.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

// The ten CSOSN, shown sorted.
TItensTela ItensCsosn(TBaseSistema *)
{
    QStringList l;
    // Sorting below breaks the match between list position and this index, so a row number of the
    // combo can't be passed back to SitSOSNTStrGet.
    for (int i = 0; i < TPZ_Fiscal::kSituacoesSimples; ++i)
        l << TPZ_Fiscal::SitSOSNTStrGet(i);
    l.sort();
    return ItensDeTextos(l);
}
TItensTela ItensRestituicao(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::TipoSTRestituicaoStr());
}

using T = TTipoControle;
// Pagina refers to a group by its Nome, and each group stands before its members. The constructor
// looks up DBCmbBox_CSOSN and Btn_Fechar by these exact texts, so a rename here has to be made
// there too.
constexpr TControleTela kLinhas[] = {
    {.Nome = "GrBox_ValoresCompra", .Caption = "Valores de Compra", .Tipo = T::Grupo},
    {.Nome = "DBEd_BcSubsTrib", .Caption = "BC Subs. Trib.", .Campo = "BC_SUBS_TRIBUTARIA", .Tipo = T::Moeda,
     .Tamanho = 12, .Pagina = "GrBox_ValoresCompra", .Decimais = 4},
    {.Nome = "DBEd_VlSubsTrib", .Caption = "Valor Subs. Trib.", .Campo = "VALOR_SUBS_TRIBUTARIA", .Tipo = T::Moeda,
     .Tamanho = 12, .Pagina = "GrBox_ValoresCompra", .Decimais = 4},
    {.Nome = "DBEd_VlFCPST", .Caption = "Valor FCP ST", .Campo = "FCP_ST", .Tipo = T::Moeda, .Tamanho = 12,
     .Pagina = "GrBox_ValoresCompra", .Decimais = 4},
    {.Nome = "DBEd_BcFCPST", .Caption = "BC FCP ST", .Campo = "FCP_ST_BASE", .Tipo = T::Moeda, .Tamanho = 12,
     .Pagina = "GrBox_ValoresCompra", .Decimais = 4},
    {.Nome = "DBEd_pSTAnt", .Caption = "Alíquota ICMS+FCP", .Campo = "ALIQ_ICMS_FCP", .Tipo = T::Moeda, .Tamanho = 12,
     .Pagina = "GrBox_ValoresCompra"},
    {.Nome = "DBEd_vICMSAntUnit", .Caption = "Valor de ICMS", .Campo = "VALOR_ICMS", .Tipo = T::Moeda, .Tamanho = 12,
     .Pagina = "GrBox_ValoresCompra", .Decimais = 4},
    {.Nome = "DBEd_pRedBCEfet", .Caption = "Per. Red. ICMS ST", .Campo = "PERC_RED_ICMS_ST", .Tipo = T::Moeda,
     .Tamanho = 12, .Pagina = "GrBox_ValoresCompra"},
    {.Nome = "GrBox_Monofasica", .Caption = "Alíquota monofásica para combustível", .Tipo = T::Grupo},
    {.Nome = "DBEd_adRem", .Caption = "Alíquota ad rem do imposto retido anteriormente", .Campo = "ADREMICMSRET",
     .Tipo = T::Moeda, .Tamanho = 12, .Pagina = "GrBox_Monofasica", .Decimais = 4},
    {.Nome = "GrBox_SimplesNacional", .Caption = "Simples Nacional", .Tipo = T::Grupo},
    {.Nome = "DBCmbBox_CSOSN", .Caption = "Converter sempre o CST para o CSOSN :", .Campo = "CSOSN_PADRAO",
     .Tipo = T::Combo, .Pagina = "GrBox_SimplesNacional", .Itens = ItensCsosn},
    {.Nome = "DBCmbBox_TipoStRestituicao", .Caption = "Tipo ST Restituição", .Campo = "TIPO_ST_RESTITUICAO",
     .Tipo = T::Combo, .Pagina = "GrBox_SimplesNacional", .Itens = ItensRestituicao},
    {.Nome = "Btn_Fechar", .Caption = "Fechar", .Tipo = T::Botao},
};

// Delete on the CSOSN list empties the field, as no item of the list does.
class TDeleteLimpa : public QObject {
public:
    // The combo is the parent, so the filter dies with it and nobody has to delete it. The fiscal
    // entity is only borrowed.
    TDeleteLimpa(QComboBox *pCombo, TCad_ProdutoFiscal *pFiscal) : QObject(pCombo), FFiscal(pFiscal)
    {
        pCombo->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Returning false lets every other event go on to the combo as usual.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_Delete)
            return false;
        auto *cb = static_cast<QComboBox *>(o);
        // On a disabled combo Delete is swallowed without touching the field, which keeps a
        // read-only row unchanged.
        if (!cb->isEnabled())
            return true;
        DispararEvento([this, cb] {
            TAbsDtSet *d = FFiscal->DtSet();
            // Editar is called only from a state other than edit or insert, so a row being
            // inserted stays an insert.
            if (d->State() != dsEdit && d->State() != dsInsert)
                FFiscal->Editar();
            FFiscal->Campo(QStringLiteral("CSOSN_PADRAO"))->Clear();
            // The field is already cleared, so the combo is emptied silently: its listeners don't
            // see the change to index -1 as a choice made by the user.
            const QSignalBlocker lBloqueio(cb);
            cb->setCurrentIndex(-1);
        });
        return true;
    }

private:
    TCad_ProdutoFiscal *FFiscal;
};

}  // namespace

TfOtr_ProdutoFiscalCompra::TfOtr_ProdutoFiscalCompra(TComponent *aOwner, TCad_ProdutoFiscal *pCad_Fiscal)
    : TModal(aOwner), FCad_ProdutoFiscal(pCad_Fiscal), FConstrutor(std::make_unique<TConstrutorTela>(this, kLinhas))
{
    SetName(S("fOtr_ProdutoFiscalCompra"));
    // Without a caller's entity the form owns a new product and that product owns the new fiscal
    // row, so the Owner() test below works the same in both cases.
    if (!FCad_ProdutoFiscal)
        FCad_ProdutoFiscal = TBase::Create<TCad_ProdutoFiscal>(TBase::Create<TCad_Produto>(this));
    SetCaption(S("Valores de Compra / Monofásica para Combustível"));
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(S("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Edicao, true);
    FConstrutor->Fonte(QString(), FCad_ProdutoFiscal);
    FConstrutor->Montar();
    // Has to come after Montar, which creates the combo being looked up.
    new TDeleteLimpa(static_cast<QComboBox *>(FConstrutor->Controle(S("DBCmbBox_CSOSN"))), FCad_ProdutoFiscal);
    // Only a product being edited or inserted takes values here.
    auto *lProduto = dynamic_cast<TBaseSistema *>(FCad_ProdutoFiscal->Owner());
    // An owner that is not a TBaseSistema counts as not editing, which leaves the inputs disabled.
    const bool lEditando =
        lProduto && (lProduto->DtSet()->State() == dsEdit || lProduto->DtSet()->State() == dsInsert);
    FConstrutor->Habilitar(lEditando);
    if (auto *b = dynamic_cast<TButton *>(FConstrutor->Controle(S("Btn_Fechar")))) {
        // Comes after Habilitar, which may have disabled the button along with the inputs; the
        // window must be closable in read-only mode too.
        b->setEnabled(true);
        b->OnClick = [this](QObject *) { Close(); };
    }
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            // Zeroing the key marks it as handled, and the return keeps Escape from the shared
            // KeyDown.
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

// Defined here because the header only forward-declares TConstrutorTela, and unique_ptr needs the
// complete type to delete it.
TfOtr_ProdutoFiscalCompra::~TfOtr_ProdutoFiscalCompra() = default;
