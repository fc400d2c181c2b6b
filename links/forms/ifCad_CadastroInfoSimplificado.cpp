/*
 * Two small modal forms that register a record by typing one description, each returning the new
 * id to its caller. Both describe their controls as rows in FLinhas, let TConstrutorTela build
 * them over an entity, and start an insert when shown. The first works by lookup type and may
 * answer with an existing record instead of saving; the second takes an entity class, a field name
 * and default values, and has a cancel button. The static Executar and Execute create the form,
 * run it, read the results and delete it. An insert still open at that point is cancelled by the
 * destructor.
 */
#include "links/forms/ifCad_CadastroInfoSimplificado.h"

#include <QTimer>
#include <QVBoxLayout>

#include "DBCtrls.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBase.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "links/uTCad_CadastroInfoSimplificado.h"
#include "login/bPZ_ControleUsuario.h"
#include "enums/TConfirmacaoMsg.h"
#include "enums/TPermissaoTipo.h"

namespace {

// Shared by both constructors. The container and the data source are declared before Montar builds
// the controls, so Controle can be asked for them only after this returns.
void Montar(TModal *pForm, TConstrutorTela *pConstrutor, TBaseSistema *pEntidade)
{
    auto *lLayout = new QVBoxLayout(pForm);
    // Never narrower than its rows want: the caption beside the edit keeps its width.
    lLayout->setSizeConstraint(QLayout::SetMinimumSize);
    pForm->setAutoFillBackground(true);
    lLayout->addStretch(1);
    pConstrutor->Conteiner(pForm->objectName(), pForm, lLayout, 0, TPapelConteiner::Edicao, true);
    pConstrutor->Fonte(QString(), pEntidade);
    pConstrutor->Montar();
    pConstrutor->Habilitar(true);
}

// Called from destructors, where an escaping exception would end the program, so whatever Cancelar
// throws is swallowed. A null entity counts as browsing and nothing is cancelled.
void CancelarSeEditando(TBaseSistema *e)
{
    try {
        const TDataSetState s = e ? e->DtSet()->State() : dsBrowse;
        if (s == dsEdit || s == dsInsert)
            e->Cancelar();
    } catch (...) {
    }
}

}  // namespace

// ---- quick registration --------------------------------------------------------------

TfCad_CadastroInfoSimplificado::TfCad_CadastroInfoSimplificado(TComponent *AOwner, TCadSimpTipoLkp pTipo,
                                                               qint32 pValorTipo)
    : TModal(AOwner), FValorTipo(pValorTipo)
{
    setObjectName(QStringLiteral("fCad_CadastroInfoSimplificado"));
    SetCaption(TTipoCadastroSimplificadoInitialization::Caption(int(pTipo)));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    FCadastro = TBase::Create<TCad_CadastroInfoSimplificado>(static_cast<TComponent *>(this));
    FCadastro->SetTipoLookup(pTipo);
    FCadastro->SetValorTipo(pValorTipo);
    // FLinhas receives only a pointer to these bytes, so they live in a member; a temporary would
    // leave the row pointing at freed memory.
    FCampo = FCadastro->CampoTexto().toLatin1();
    FLinhas[0] = {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = FCampo.constData(), .Tamanho = 60,
                  .Caixa = ecUpperCase};
    FLinhas[1] = {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao};
    FConstrutor = new TConstrutorTela(this, FLinhas);
    Montar(this, FConstrutor, FCadastro);
    // The names must match Nome in FLinhas. A mismatch yields null, and the button is dereferenced
    // just below without a test.
    DBEd_Descricao = dynamic_cast<TRzDBEdit *>(FConstrutor->Controle(QStringLiteral("DBEd_Descricao")));
    Btn_Gravar = dynamic_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Gravar")));
    Btn_Gravar->OnClick = [this](QObject *s) { Btn_GravarClick(s); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            // Key is a reference, and zeroing it marks the press as handled. Close leaves the
            // insert open for the destructor to cancel.
            Key = 0;
            Close();
            return;
        }
        if (Key == Qt::Key_F10) {
            Key = 0;
            Btn_Gravar->click();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Gravar, nullptr);
    };
    TPZ_Interface::SetupInterface(this);
    setMinimumWidth(521);
}

TfCad_CadastroInfoSimplificado::~TfCad_CadastroInfoSimplificado()
{
    // Runs while the form's base part still exists, so the entity created with this form as owner
    // has not been destroyed yet.
    CancelarSeEditando(FCadastro);
    delete FConstrutor;
}

std::function<void(TfCad_CadastroInfoSimplificado *)> &TfCad_CadastroInfoSimplificado::AoAbrir()
{
    // One hook shared by all instances of the form; while it is empty, DoShow schedules nothing.
    static std::function<void(TfCad_CadastroInfoSimplificado *)> lAoAbrir;
    return lAoAbrir;
}

void TfCad_CadastroInfoSimplificado::DoShow()
{
    TModal::DoShow();
    SetWindowState(wsNormal);
    // The insert comes first because the type field below is written into the new record.
    FCadastro->Incluir();
    FCadastro->CamposExtras();
    // The first function yields the name of the type field, hence the double call. The second is
    // only tested for presence; the value written is the one given to the constructor.
    if (FCadastro->OnGetTipoCampo() && FCadastro->OnGetTipoValor())
        FCadastro->Campo(FCadastro->OnGetTipoCampo()())->SetAsInteger(FValorTipo);
    DBEd_Descricao->setFocus();
    // The zero timer delays the hook until the event loop turns, when the form is already showing.
    // With this as context, the call is dropped if the form is destroyed before then.
    if (AoAbrir())
        QTimer::singleShot(0, this, [this] { AoAbrir()(this); });
}

void TfCad_CadastroInfoSimplificado::Btn_GravarClick(QObject *)
{
    // F10 leaves the focus in the edit: what is typed reaches the field first.
    DBEd_Descricao->DataLink().UpdateRecord();
    // A non-zero result is the id of a record that already exists. With 42, the insert is
    // cancelled, FIDGerado becomes 42 and the form still closes with mrOk; FCCusto is not filled
    // on this path.
    if (const qint32 lExistente = FCadastro->Validar()) {
        FCadastro->Cancelar();
        FIDGerado = lExistente;
    } else {
        FCadastro->Gravar();
        FCadastro->SendToDB();
        // Read only after SendToDB. If saving throws, neither this nor the modal result is
        // reached, so the form does not close as if it had succeeded.
        FIDGerado = FCadastro->IDGerado();
        FCCusto = FCadastro->CCusto();
    }
    SetModalResult(mrOk);
}

TfCad_CadastroInfoSimplificado::TResultado TfCad_CadastroInfoSimplificado::Executar(TCadSimpTipoLkp pTipo,
                                                                                   qint32 pValorTipo)
{
    TResultado r;
    // Created without an owner, so it is deleted by hand on both the normal and the exception
    // path. The results are copied into r first because they live in the form.
    auto *f = new TfCad_CadastroInfoSimplificado(nullptr, pTipo, pValorTipo);
    try {
        r.Ok = f->ShowModal() == mrOk;
        r.IDGerado = f->IDGerado();
        r.CCusto = f->CCusto();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
    return r;
}

// ---- one-field form -------------------------------------------------------------------

TfCad_CadastroGenericoSimples::TfCad_CadastroGenericoSimples(TComponent *AOwner, const TBaseClass &pClass,
                                                             const QString &pCampo, const QStringList &pValoresPadrao,
                                                             const QStringList &pValoresPadraoConteudo)
    : TModal(AOwner), FClass(pClass), FCampo(pCampo.toLatin1()), FValoresPadrao(pValoresPadrao),
      FValoresPadraoConteudo(pValoresPadraoConteudo)
{
    setObjectName(QStringLiteral("fCad_CadastroGenericoSimples"));
    SetCaption(QStringLiteral("Cadastro Zodevazu"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    // FClass acts as a factory; passing this makes the form the owner of the entity.
    FCadastro = FClass(this);
    FLinhas[0] = {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = FCampo.constData(), .Tamanho = 60,
                  .Caixa = ecUpperCase};
    FLinhas[1] = {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao};
    FLinhas[2] = {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao};
    FConstrutor = new TConstrutorTela(this, FLinhas);
    Montar(this, FConstrutor, FCadastro);
    DBEd_Descricao = dynamic_cast<TRzDBEdit *>(FConstrutor->Controle(QStringLiteral("DBEd_Descricao")));
    Btn_Gravar = dynamic_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Gravar")));
    Btn_Cancelar = dynamic_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Cancelar")));
    Btn_Gravar->OnClick = [this](QObject *s) { Btn_GravarClick(s); };
    Btn_Cancelar->OnClick = [this](QObject *s) { Btn_CancelarClick(s); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            // Esc goes through the cancel button and so asks for confirmation, unlike the quick
            // form, which closes at once.
            Btn_Cancelar->click();
            return;
        }
        if (Key == Qt::Key_F10 || Key == Qt::Key_F9) {
            // The button is chosen before Key is zeroed. Key is a reference, so the other order
            // would pick Btn_Cancelar even for F10.
            TButton *b = Key == Qt::Key_F10 ? Btn_Gravar : Btn_Cancelar;
            Key = 0;
            b->click();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Gravar, Btn_Cancelar);
    };
    TPZ_Interface::SetupInterface(this);
    setMinimumWidth(603);
}

TfCad_CadastroGenericoSimples::~TfCad_CadastroGenericoSimples()
{
    CancelarSeEditando(FCadastro);
    delete FConstrutor;
}

std::function<void(TfCad_CadastroGenericoSimples *)> &TfCad_CadastroGenericoSimples::AoAbrir()
{
    static std::function<void(TfCad_CadastroGenericoSimples *)> lAoAbrir;
    return lAoAbrir;
}

void TfCad_CadastroGenericoSimples::DoShow()
{
    TModal::DoShow();
    SetWindowState(wsNormal);
    DBEd_Descricao->setFocus();
    FCadastro->Incluir();
    // Names and contents are paired by position and the shorter list sets the limit: three names
    // with two contents fill two fields. It runs after Incluir so that the values land in the new
    // record.
    for (int i = 0; i < FValoresPadrao.size() && i < FValoresPadraoConteudo.size(); ++i)
        FCadastro->Campo(FValoresPadrao.at(i))->SetAsString(FValoresPadraoConteudo.at(i));
    if (AoAbrir())
        QTimer::singleShot(0, this, [this] { AoAbrir()(this); });
}

void TfCad_CadastroGenericoSimples::Btn_GravarClick(QObject *)
{
    DBEd_Descricao->DataLink().UpdateRecord();
    // Saves without looking for an existing record, so here a repeated description is not turned
    // into the old id.
    FCadastro->Gravar();
    FCadastro->SendToDB();
    SetModalResult(mrOk);
}

void TfCad_CadastroGenericoSimples::Btn_CancelarClick(QObject *)
{
    // Answering no keeps both the form and the typed record as they are.
    if (!TPZ_Mensagem::Confirmacao(CnfrmcMsgCancelar, {QStringLiteral("do registro")}))
        return;
    FCadastro->Cancelar();
    SetModalResult(mrCancel);
}

qint32 TfCad_CadastroGenericoSimples::Execute(const TBaseClass &pClass, const QString &pTitulo, const QString &pCampo,
                                              TSysModulo &pModulo, const QStringList &pValoresPadrao,
                                              const QStringList &pValoresPadraoConteudo)
{
    // The touch twin arrives with the touch screens; every workstation gets this form.
    if (!TPZ_ControleUsuario::Permissao(pModulo, TPrmssTp_Novo)) {
        // A refused permission returns 0, the same as a cancelled form, so the caller cannot tell
        // the two apart by the result.
        TPZ_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return 0;
    }
    auto *f = new TfCad_CadastroGenericoSimples(nullptr, pClass, pCampo, pValoresPadrao, pValoresPadraoConteudo);
    qint32 lId = 0;
    try {
        f->SetCaption(pTitulo);
        // The id is taken from the entity after the save and before the delete, since the entity
        // goes away with the form.
        if (f->ShowModal() == mrOk)
            lId = f->FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
    return lId;
}
