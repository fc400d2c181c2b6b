#include "pessoas/forms/TfSel_GrupoVenda.h"

#include <QVBoxLayout>
#include <memory>

#include "DBGrids.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 320},
};
constexpr TControleTela kControles[] = {
    {.Nome = "Lbl_Titulo", .Caption = "Selecione os grupos de vendas do cliente", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBGrd_Selecao", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunas, .SomenteLeitura = true},
    {.Nome = "Btn_Importar", .Caption = "Concluir", .Tipo = TTipoControle::Botao},
};

}  // namespace

TfSel_GrupoVenda::TfSel_GrupoVenda(TComponent *AOwner, TAbsDataBase *pBase)
    : TModal(AOwner), FSelecao(pBase ? pBase : TBaseDadosPadrao::BD())
{
    SetName(QStringLiteral("fSel_GrupoVenda"));
    SetCaption(QStringLiteral("Selecionar Grupo de Venda -  [ESC] para sair"));
    SetKeyPreview(true);
    FLista.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    FLista.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 80);
    FLista.CreateDataSet();
    FFonte.SetDataSet(&FLista);
    auto *lLayout = new QVBoxLayout(this);
    auto *lBotoes = new TPanel(this);
    lBotoes->SetName(QStringLiteral("Pn_Botoes"));
    lBotoes->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lBotoes);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->addStretch(1);
    FConstrutor = new TConstrutorTela(this, kControles);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(QStringLiteral("Pn_Botoes"), lBotoes, lLinha, 1, TPapelConteiner::Comandos);
    lLayout->addWidget(lBotoes);
    FConstrutor->Fonte(QString(), &FFonte);
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    FGrade = dynamic_cast<TDBGrid *>(FConstrutor->Controle(QStringLiteral("DBGrd_Selecao")));
    if (FGrade) {
        // Marked groups are painted green, as the operator chose them.
        FGrade->OnDrawColumnCell = [this](QObject *, const QRect &r, int c, TColumn &k, TGridDrawState s) {
            const int i = FGrade->RecNoDesenho() - 1;
            const bool lMarcado = i >= 0 && i < FSelecao.Grupos().size() && FSelecao.Grupos().at(i).SELECIONADO;
            FGrade->Canvas().Brush.Color = lMarcado ? TColor(12639424) : clWhite;
            FGrade->Canvas().Font.SetColor(clBlack);
            FGrade->DefaultDrawColumnCell(r, c, k, s);
        };
        connect(FGrade, &QAbstractItemView::clicked, this, [this] { DBGrd_SelecaoCellClick(); });
    }
    if (auto *b = qobject_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Importar"))))
        b->OnClick = [this](QObject *) { Btn_ImportarClick(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Space && QApplication::focusWidget() == FGrade) {
            Key = 0;
            DBGrd_SelecaoCellClick();
            return;
        }
        if (Key == Qt::Key_Escape && !TPZ_ControleUsuario::Permissao(Modulo_FuncVendedorPedido)) {
            Key = 0;
            throw TExceptionValidacao(QStringLiteral("É necessário inserir o grupo de venda do cliente!"));
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    resize(460, 360);
}

TfSel_GrupoVenda::~TfSel_GrupoVenda()
{
    delete FConstrutor;
}

QWidget *TfSel_GrupoVenda::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfSel_GrupoVenda::Carregar()
{
    FLista.EmptyDataSet();
    for (const TSel_GrupoVenda::TGrupo &g : std::as_const(FSelecao.Grupos()))
        FLista.AppendRecord({g.ID, g.DESCRICAO});
    FLista.First();
}

void TfSel_GrupoVenda::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    FSelecao.Abrir();
    Carregar();
    TPZ_Interface::SetFocus(FGrade);
}

void TfSel_GrupoVenda::DBGrd_SelecaoCellClick()
{
    const int i = FLista.RecNo() - 1;
    if (FLista.IsEmpty() || i < 0 || i >= FSelecao.Grupos().size())
        return;
    FSelecao.Grupos()[i].SELECIONADO = !FSelecao.Grupos()[i].SELECIONADO;
    if (FGrade)
        FGrade->viewport()->update();
}

void TfSel_GrupoVenda::Btn_ImportarClick()
{
    // Nothing marked is refused by the list, and the picker stays open.
    FSelecao.IncluirClienteGrupo(FClienteID);
    SetModalResult(mrOk);
}

void TfSel_GrupoVenda::Escolher(TCad_Cliente *pCliente, qint32 pClienteId)
{
    std::unique_ptr<TfSel_GrupoVenda> f(TComponent::Create<TfSel_GrupoVenda>(nullptr, pCliente->DefTabela().DataBase));
    f->SetClienteID(pClienteId);
    f->ShowModal();
}
