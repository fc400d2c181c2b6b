/*
 * Shows a customer's name, approval status and credit limit in a modal dialog and turns the
 * operator's answer into a verdict for the calling document. The static entry points go through
 * Mostrar, which creates the dialog, loads the customer, hides the order button where it does not
 * apply and maps the modal result. Orders receive the three-way verdict, while the other callers
 * receive a plain yes or no. Continuing also depends on a user permission, checked when the button
 * is pressed.
 */
#include "pessoas/forms/ifOtr_ClientePreCadastroValida.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"

namespace {

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Cliente", .Caption = "Cliente", .Campo = "FANTASIA", .Tipo = TTipoControle::Rotulo, .Tamanho = 40},
    {.Nome = "DBLbl_Status", .Caption = "Status Aprovação", .Campo = "STATUS_APROVACAO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 20},
    {.Nome = "DBLbl_LimiteCredito", .Caption = "Limite de Crédito", .Campo = "LIMITE_VENDA_VALOR",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 20},
    {.Nome = "Lbl_status", .Caption = "Sem revisão por mais de 30 dias!", .Tipo = TTipoControle::Rotulo, .Oculto = true},
    {.Nome = "Btn_CancelarPedido", .Caption = "Cancelar Pedido", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Fechar", .Caption = "Voltar", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Continuar", .Caption = "Continuar", .Tipo = TTipoControle::Botao},
};

}  // namespace

// Containers and source are declared before Montar builds the rows, and the code fetching controls
// by name comes after it. The customer entity is created here but still without data; Mostrar
// loads it.
TfOtr_ClientePreCadastroValida::TfOtr_ClientePreCadastroValida(TComponent *AOwner)
    : TModal(AOwner), FCliente(TBase::Create<TCad_Cliente>(this)), FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fOtr_ClientePreCadastroValida"));
    SetCaption(QStringLiteral("Cliente Não Aprovado ou em Pré-Cadastro!"));
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    auto *lBotoes = new TPanel(this);
    lBotoes->SetName(QStringLiteral("Pn_Botoes"));
    lBotoes->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lBotoes);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->addStretch(1);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(QStringLiteral("Pn_Botoes"), lBotoes, lLinha, 1, TPapelConteiner::Comandos);
    lLayout->addWidget(lBotoes);
    FConstrutor->Fonte(QString(), FCliente);
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    for (const char *n : {"DBLbl_Status", "DBLbl_LimiteCredito"})
        if (auto *l = qobject_cast<QLabel *>(Controle(QLatin1String(n))))
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Connects a button to a member function and skips a name that gives no TButton.
    const auto Ligar = [this](const char *pNome, void (TfOtr_ClientePreCadastroValida::*pAcao)()) {
        if (auto *b = qobject_cast<TButton *>(Controle(QLatin1String(pNome))))
            b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    };
    Ligar("Btn_Continuar", &TfOtr_ClientePreCadastroValida::Btn_ContinuarClick);
    Ligar("Btn_Fechar", &TfOtr_ClientePreCadastroValida::Btn_FecharClick);
    Ligar("Btn_CancelarPedido", &TfOtr_ClientePreCadastroValida::Btn_CancelarPedidoClick);
    OnKeyDown = [](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfOtr_ClientePreCadastroValida::~TfOtr_ClientePreCadastroValida()
{
    delete FConstrutor;
}

QWidget *TfOtr_ClientePreCadastroValida::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// Without the permission this throws before the modal result is set, so the refusal does not count
// as an answer and the operator can still choose another button.
void TfOtr_ClientePreCadastroValida::Btn_ContinuarClick()
{
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncAprovacaoClienteIncluirClienteBloqueadoNoMovim))
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para continuar!"));
    SetModalResult(mrOk);
}

// Each call builds a fresh dialog without an owner, and the unique_ptr frees it on every way out,
// including an exception while loading.
T_TipoResult T_ClientePreCadastroValida::Mostrar(qint32 pCliente, bool pPedido)
{
    std::unique_ptr<TfOtr_ClientePreCadastroValida> f(TComponent::Create<TfOtr_ClientePreCadastroValida>(nullptr));
    // Loaded before ShowModal, so the labels have their data when the dialog appears.
    f->FCliente->LoadFromDB({Variant(pCliente)});
    // Outside an order there is nothing to cancel, so the button is hidden rather than left to
    // give a verdict these callers do not tell apart.
    if (!pPedido)
        if (QWidget *b = f->Controle(QStringLiteral("Btn_CancelarPedido")))
            b->setVisible(false);
    switch (f->ShowModal()) {
    case mrOk:
        return TTpRs_Continuar;
    case mrClose:
        return TTpRs_Voltar;
    // Takes mrCancel from the order button and any other result as well, so an unexpected way of
    // closing never counts as permission to continue.
    default:
        return TTpRs_Cancelar;
    }
}

T_TipoResult T_ClientePreCadastroValida::ExecutePedido(qint32 pCliente, qint32)
{
    return Mostrar(pCliente, true);
}

// Going back and cancelling both give false here; the caller cannot distinguish them.
bool T_ClientePreCadastroValida::ExecuteNota(qint32 pCliente, qint32)
{
    return Mostrar(pCliente, false) == TTpRs_Continuar;
}

bool T_ClientePreCadastroValida::ExecuteConta(qint32 pCliente, qint32)
{
    return Mostrar(pCliente, false) == TTpRs_Continuar;
}
