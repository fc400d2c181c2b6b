/*
 * Lets the user keep the digital certificates of one entity, and pick a serial number from a
 * certificate store. The page copies a table of control rows, adds its suffix to the names and has
 * a builder create the controls. Two flags then steer it: FModoEdicao, set by the screen, and
 * FLinha, true while one row is being added or changed. Incluir and Alterar open a row, Gravar and
 * Cancelar close it, and HabilitaCertificado switches the controls between the two states. While a
 * row is open, the model and type lists decide which fields are emptied and enabled.
 */
#include "pessoas/forms/ifCfg_CertificadoDigital.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DBGrids.h"
#include "DOZuDFeSSL.h"
#include "DateUtils.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"

namespace {

// Codes each text by its position, so the third one gets the code "2". Reordering the entity's
// texts therefore changes what a stored code means.
TItensTela Numerados(const QStringList &pTextos)
{
    TItensTela r;
    for (int i = 0; i < pTextos.size(); ++i)
        r.append({QString::number(i), pTextos.at(i)});
    return r;
}
TItensTela Modelos(TBaseSistema *)
{
    return Numerados(TCad_CadastroCertificadoDigital::Modelos());
}
TItensTela Tipos(TBaseSistema *)
{
    return Numerados(TCad_CadastroCertificadoDigital::Tipos());
}

constexpr TColunaTela kColunas[] = {
    {.Campo = "CERTIFICADO", .Titulo = "Certificados", .Largura = 360},
    {.Campo = "DATA_VENCIMENTO", .Titulo = "Data Vencimento", .Largura = 140},
};

// The page's rows; names take the page's suffix.
constexpr TControleTela kControles[] = {
    {.Nome = "DBCmbBox_CERT_MODELO", .Caption = "1 - Tipo", .Campo = "MODELO", .Tipo = TTipoControle::Combo,
     .Itens = Modelos},
    {.Nome = "DBCmbBox_CERT_TIPO", .Caption = "2 - Meu certificado já esta instalado", .Campo = "TIPO",
     .Tipo = TTipoControle::Combo, .Itens = Tipos},
    {.Nome = "DBBtnEd_CertificadoDigital", .Caption = "3 - Certificado Nro. Serie", .Campo = "NFE_CERTIFICADO_NRO_SERIE",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 60, .Pesquisa = "CertificadoLoja"},
    {.Nome = "DBBtnEd_PATH_CERT", .Caption = "4 - Caminho do Arquivo", .Campo = "PATH", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 300, .Pesquisa = "CertificadoArquivo"},
    {.Nome = "DBEd_PASSWORD_CERT", .Caption = "5 - Senha", .Campo = "PASSWORD", .Tamanho = 60},
    {.Nome = "Btn_ItemNovo", .Caption = "Incluir", .Tipo = TTipoControle::Botao, .Pagina = "Certificados"},
    {.Nome = "Btn_ItemEditar", .Caption = "Alterar", .Tipo = TTipoControle::Botao, .Pagina = "Certificados",
     .MesmaLinha = true},
    {.Nome = "Btn_ItemExcluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "Certificados",
     .MesmaLinha = true},
    {.Nome = "Btn_ItemGravar", .Caption = "Gravar", .Tipo = TTipoControle::Botao, .Pagina = "Certificados",
     .MesmaLinha = true},
    {.Nome = "Btn_ItemCancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Certificados",
     .MesmaLinha = true},
    {.Nome = "DBGrid_Certificado", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Certificados", .Colunas = kColunas,
     .SomenteLeitura = true},
};

// Enabled while a row is open. RegraModelo and RegraInstalado then narrow this set according to
// the chosen model and type.
constexpr const char *kCampos[] = {"DBCmbBox_CERT_MODELO", "DBCmbBox_CERT_TIPO", "DBBtnEd_CertificadoDigital",
                                   "DBBtnEd_PATH_CERT", "DBEd_PASSWORD_CERT", "Btn_ItemGravar", "Btn_ItemCancelar"};
// The counterpart of kCampos: enabled in edit mode while no row is open, so a second row cannot be
// started over the first.
constexpr const char *kLista[] = {"Btn_ItemNovo", "Btn_ItemEditar", "Btn_ItemExcluir"};

}  // namespace

// Returns a reference to one function shared by the whole program, so assigning to it replaces the
// dialog for every page. The default shows the dialog and turns any result other than mrOk into an
// empty string, which callers read as "nothing chosen".
TfCfg_SelecionarCertificado::TEscolher &TfCfg_SelecionarCertificado::Escolher()
{
    static TEscolher lEscolher = [](const TListaCertificados &pLista) {
        TfCfg_SelecionarCertificado d(nullptr, pLista);
        return d.ShowModal() == mrOk ? d.NumeroSerie() : QString();
    };
    return lEscolher;
}

// Copies the texts of the list into table cells, so the dialog does not use pLista again after
// construction. The serial number must stay in column 0, where NumeroSerie reads it.
TfCfg_SelecionarCertificado::TfCfg_SelecionarCertificado(TComponent *AOwner, const TListaCertificados &pLista)
    : TForm(AOwner)
{
    SetName(QStringLiteral("fCfg_SelecionarCertificado"));
    SetCaption(QStringLiteral("Selecione o Certificado Digital"));
    auto *lLayout = new QVBoxLayout(this);
    Grd_Certificados = new QTableWidget(pLista.Count(), 4, this);
    Grd_Certificados->setObjectName(QStringLiteral("Grd_Certificados"));
    Grd_Certificados->setHorizontalHeaderLabels(
        {QStringLiteral("Nro. Serie"), QStringLiteral("Razão Social"), QStringLiteral("CNPJ"), QStringLiteral("Vencimento")});
    Grd_Certificados->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grd_Certificados->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd_Certificados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < pLista.Count(); ++i) {
        const TDadosCertificado *c = pLista.GetObject(i);
        // A date of zero or less counts as not set and leaves the cell blank instead of showing a
        // meaningless day.
        const QStringList lCelulas{c->NumeroSerie, c->RazaoSocial(), c->CNPJ,
                                   c->DataVenc > 0 ? DateTimeToQDate(c->DataVenc).toString(QStringLiteral("dd/MM/yyyy"))
                                                   : QString()};
        for (int j = 0; j < lCelulas.size(); ++j)
            Grd_Certificados->setItem(i, j, new QTableWidgetItem(lCelulas.at(j)));
    }
    Grd_Certificados->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grd_Certificados->setMinimumSize(640, 220);
    // With the first row already current, Enter picks it at once. An empty list has no current
    // row, and Enter then cancels.
    if (pLista.Count() > 0)
        Grd_Certificados->selectRow(0);
    lLayout->addWidget(Grd_Certificados);
}

// Reads column 0 of the current row; without a current row or cell the answer is empty.
QString TfCfg_SelecionarCertificado::NumeroSerie() const
{
    const int r = Grd_Certificados->currentRow();
    return r < 0 || !Grd_Certificados->item(r, 0) ? QString() : Grd_Certificados->item(r, 0)->text();
}

// Enter closes with mrOk only when there is a serial number, so through the keyboard an empty
// choice ends as mrCancel. Both keys return before the base class sees them.
void TfCfg_SelecionarCertificado::keyPressEvent(QKeyEvent *AEvento)
{
    if (AEvento->key() == Qt::Key_Return || AEvento->key() == Qt::Key_Enter) {
        SetModalResult(NumeroSerie().isEmpty() ? mrCancel : mrOk);
        return;
    }
    if (AEvento->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return;
    }
    TForm::keyPressEvent(AEvento);
}

// The order matters: the suffixed rows are filled first, the builder is made from them, the
// source, containers and lookups are declared, and Montar comes after that. The code that fetches
// controls by name follows Montar. The entity is held as a plain pointer and is not deleted here.
TfCfg_CertificadoDigital::TfCfg_CertificadoDigital(TComponent *AOwner, TCad_CadastroCertificadoDigital *pCertificado,
                                                   const QString &pSufixo, QWidget *AParent)
    : TFrame(AOwner, AParent), FCertificado(pCertificado), FSufixo(pSufixo)
{
    SetName(QStringLiteral("Frm_CertificadoDigital") + pSufixo);
    // The rows keep pointers to their names: the suffixed names live as long as the page.
    const auto Guardar = [this](const QString &pTexto) {
        // Each name has its own heap object because FNomes may reallocate as it grows. That moves
        // the unique_ptrs but not the QByteArrays, so the constData pointers already handed out
        // stay valid.
        FNomes.push_back(std::make_unique<QByteArray>(pTexto.toLatin1()));
        return FNomes.back()->constData();
    };
    // Works on copies, since the constant table is shared by all pages. With the suffix "2",
    // "Btn_ItemNovo" becomes "Btn_ItemNovo2" while its caption and field name stay as they are.
    for (const TControleTela &c : kControles) {
        TControleTela r = c;
        r.Nome = Guardar(Nome(c.Nome));
        // Each page opens its own choices, though both edit one entity.
        if (c.Pesquisa)
            r.Pesquisa = Guardar(Nome(c.Pesquisa));
        FLinhas.push_back(r);
    }
    FConstrutor = new TConstrutorTela(this, FLinhas);
    auto *lLayout = new QVBoxLayout(this);
    auto *lLista = new QWidget(this);
    auto *lListaLayout = new QVBoxLayout(lLista);
    lListaLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(lLista, 1);
    FConstrutor->Fonte(QString(), FCertificado);
    FConstrutor->Conteiner(QStringLiteral("Campos"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(QStringLiteral("Certificados"), lLista, lListaLayout, 0, TPapelConteiner::Consulta);
    // The lookups the two button edits open.
    FCertificado->Pesquisas().Declarar(Nome("CertificadoArquivo"), [this] {
        const QString lArquivo = EscolherArquivo ? EscolherArquivo() : QString();
        return lArquivo.isEmpty() ? Variant::Unassigned() : Variant(lArquivo);
    });
    // Returns Unassigned even after a successful choice, because CertificadoDigitalPesquisa has
    // already written the serial number into the field itself.
    FCertificado->Pesquisas().Declarar(Nome("CertificadoLoja"), [this] {
        CertificadoDigitalPesquisa();
        return Variant::Unassigned();
    });
    EscolherArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.pfx"));
    };
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // Rows are added with the page's buttons: the list leaving the focus must not drop the new one.
    if (auto *g = dynamic_cast<TDBGrid *>(Controle(QStringLiteral("DBGrid_Certificado"))))
        g->SetOptions(g->Options() & ~dgCancelOnExit);
    if (auto *e = qobject_cast<QLineEdit *>(Controle(QStringLiteral("DBEd_PASSWORD_CERT"))))
        e->setEchoMode(QLineEdit::Password);
    // Binds a button to a member function by its unsuffixed name, as Controle adds the suffix. A
    // name that yields no TButton is skipped silently.
    const auto Botao = [this](const char *pNome, void (TfCfg_CertificadoDigital::*pAcao)()) {
        if (auto *b = dynamic_cast<TButton *>(Controle(QString::fromLatin1(pNome))))
            b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    };
    Botao("Btn_ItemNovo", &TfCfg_CertificadoDigital::Incluir);
    Botao("Btn_ItemEditar", &TfCfg_CertificadoDigital::Alterar);
    Botao("Btn_ItemExcluir", &TfCfg_CertificadoDigital::Excluir);
    Botao("Btn_ItemGravar", &TfCfg_CertificadoDigital::Gravar);
    Botao("Btn_ItemCancelar", &TfCfg_CertificadoDigital::Cancelar);
    // The lists also change index when the grid moves to another record. The FLinha test keeps
    // such changes from running the rules, which can put the row into edit and empty its fields.
    if (auto *c = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_CERT_MODELO"))))
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (FLinha)
                RegraModelo();
        });
    if (auto *c = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_CERT_TIPO"))))
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (FLinha)
                RegraInstalado();
        });
    // Starts in list mode with the row controls and list buttons disabled until the screen calls
    // SetModoEdicao(true).
    SetModoEdicao(false);
}

TfCfg_CertificadoDigital::~TfCfg_CertificadoDigital()
{
    delete FConstrutor;
}

QString TfCfg_CertificadoDigital::Nome(const char *pNome) const
{
    return QString::fromLatin1(pNome) + FSufixo;
}

QWidget *TfCfg_CertificadoDigital::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome + FSufixo);
}

// Entering and leaving edit mode both return the page to list mode. FModoEdicao has to be set
// first because HabilitaCertificado reads it. The grid stays enabled in either mode, so the
// certificates can be browsed. The entity is not touched: a row still open is neither posted nor
// cancelled by this call.
void TfCfg_CertificadoDigital::SetModoEdicao(bool pEdicao)
{
    FModoEdicao = pEdicao;
    if (QWidget *g = Controle(QStringLiteral("DBGrid_Certificado")))
        g->setEnabled(true);
    HabilitaCertificado(false);
}

// Gives three states. In edit mode with a row open, the fields, Gravar and Cancelar are on and the
// list buttons off; in edit mode without one it is the reverse; outside edit mode both groups are
// off. Asking for true outside edit mode therefore opens nothing. This changes controls and FLinha
// only, so the caller must already have put the entity into the matching state.
void TfCfg_CertificadoDigital::HabilitaCertificado(bool a)
{
    FLinha = a && FModoEdicao;
    for (const char *c : kCampos)
        if (QWidget *w = Controle(QString::fromLatin1(c)))
            w->setEnabled(FLinha);
    // Comes after the enabling loop because a disabled widget cannot take the focus.
    if (FLinha)
        TPZ_Interface::SetFocus(Controle(QStringLiteral("DBCmbBox_CERT_MODELO")));
    for (const char *c : kLista)
        if (QWidget *w = Controle(QString::fromLatin1(c)))
            w->setEnabled(FModoEdicao && !FLinha);
}

// Does nothing outside edit mode or while another row is open. The entity inserts first,
// HabilitaCertificado then sets FLinha, and RegraModelo comes last because it needs FLinha and
// corrects the fields that were all enabled just before.
void TfCfg_CertificadoDigital::Incluir()
{
    if (!FModoEdicao || FLinha)
        return;
    FCertificado->Incluir();
    HabilitaCertificado(true);
    RegraModelo();
}

// Follows the same steps as Incluir but needs an existing record. RegraModelo also applies to what
// was stored: a row whose type is the store loses any path and password it still holds as soon as
// it is opened.
void TfCfg_CertificadoDigital::Alterar()
{
    if (!FModoEdicao || FLinha || FCertificado->DtSet()->IsEmpty())
        return;
    FCertificado->Editar();
    HabilitaCertificado(true);
    RegraModelo();
}

// Acts on the current record straight away, with no row opened and no question asked here. FLinha
// stays false, so the controls need no update.
void TfCfg_CertificadoDigital::Excluir()
{
    if (!FModoEdicao || FLinha || FCertificado->DtSet()->IsEmpty())
        return;
    FCertificado->Excluir();
}

void TfCfg_CertificadoDigital::Gravar()
{
    if (!FLinha)
        return;
    // A refusal keeps the row in edit with what was typed.
    FCertificado->Gravar();
    // Reached only when the entity's Gravar returns normally. If it throws, FLinha stays true and
    // the fields remain enabled for correction.
    HabilitaCertificado(false);
}

// Drops the open row through the entity first, then goes back to list mode.
void TfCfg_CertificadoDigital::Cancelar()
{
    if (!FLinha)
        return;
    FCertificado->Cancelar();
    HabilitaCertificado(false);
}

// An A3 certificate lives in a token: always from the store. The rules read the lists, which
// write their fields only once the change is over.
void TfCfg_CertificadoDigital::RegraModelo()
{
    auto *lModelo = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_CERT_MODELO")));
    auto *lTipo = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_CERT_TIPO")));
    // Compares the text shown in the list, not the MODELO field, which may still hold the previous
    // value at this point. Position 2 is the third entry of Modelos().
    const bool lA3 = lModelo && lModelo->currentText() == TCad_CadastroCertificadoDigital::Modelos().at(2);
    if (lA3) {
        TDataSet *d = FCertificado->DtSet();
        // A field can only be written while its dataset is in edit or insert state, so the row is
        // put into edit when it is not there yet.
        if (d->State() != dsEdit && d->State() != dsInsert)
            FCertificado->Editar();
        // Sets both the field and the list, since the list would write its field only later. When
        // the index really changes, its signal already runs RegraInstalado; the call below repeats
        // it harmlessly, because emptied fields are skipped the second time.
        FCertificado->Campo(QStringLiteral("TIPO"))->SetAsInteger(0);
        if (lTipo)
            lTipo->setCurrentIndex(0);
    }
    // Must follow the forced type, as it reads the type list to decide which fields remain. For
    // the A3 model it then sees the store entry and the serial number field stays open.
    RegraInstalado();
    if (lTipo)
        lTipo->setEnabled(FLinha && !lA3);
}

// Keeps a row to one way of finding its certificate. With the first type, the store, PATH and
// PASSWORD are emptied and the serial number is enabled; with another type the serial number is
// emptied and the other two are enabled. If the type list is missing, the row is treated as a file
// certificate.
void TfCfg_CertificadoDigital::RegraInstalado()
{
    auto *lTipo = qobject_cast<QComboBox *>(Controle(QStringLiteral("DBCmbBox_CERT_TIPO")));
    const bool lLoja = lTipo && lTipo->currentText() == TCad_CadastroCertificadoDigital::Tipos().at(0);
    TDataSet *d = FCertificado->DtSet();
    const bool lEditando = d->State() == dsEdit || d->State() == dsInsert;
    // Clears only in edit or insert state and only when there is something to clear, so browsing
    // never writes and an empty field is not written again.
    const auto Esvaziar = [&](const char *pCampo) {
        TField *f = FCertificado->Campo(QString::fromLatin1(pCampo));
        if (lEditando && !f->IsNull())
            f->Clear();
    };
    if (lLoja) {
        Esvaziar("PATH");
        Esvaziar("PASSWORD");
    } else {
        Esvaziar("NFE_CERTIFICADO_NRO_SERIE");
    }
    if (QWidget *w = Controle(QStringLiteral("DBBtnEd_CertificadoDigital")))
        w->setEnabled(FLinha && lLoja);
    for (const char *c : {"DBBtnEd_PATH_CERT", "DBEd_PASSWORD_CERT"})
        if (QWidget *w = Controle(QString::fromLatin1(c)))
            w->setEnabled(FLinha && !lLoja);
}

// Prefers the store handed in through SetSSL, which the page does not own. Otherwise it creates
// its own on first use and keeps it for later searches. The choice is made on each call, so a
// store set later takes over from the page's own.
TDFeSSL *TfCfg_CertificadoDigital::SSL()
{
    if (FSSL)
        return FSSL;
    if (!FSSLProprio) {
        // The program's store: the PKCS#12 folder and the tokens p11-kit knows.
        FSSLProprio = std::make_unique<TDFeSSL>();
        FSSLProprio->SetSSLCryptLib(cryWinCrypt);
    }
    return FSSLProprio.get();
}

// Writes the chosen serial number into the open row and returns true. Without an open row, on an
// error or when nothing is chosen it returns false and leaves the field as it was.
bool TfCfg_CertificadoDigital::CertificadoDigitalPesquisa()
{
    if (!FLinha)
        return false;
    QString lSerie;
    try {
        TDFeSSL *s = SSL();
        // Set before each search, as the component may belong to the screen and be shared. The
        // lambda captures nothing, so it can remain there after this page is gone, and it looks up
        // Escolher() only when a choice is needed.
        s->OnSelecionarCertificado = [](const TListaCertificados &pLista) {
            return TfCfg_SelecionarCertificado::Escolher()(pLista);
        };
        lSerie = s->SSLCryptClass()->SelecionarCertificado();
    } catch (const std::exception &) {
        // A store that cannot be read, or a dialog that fails, chooses nothing.
        return false;
    }
    if (lSerie.isEmpty())
        return false;
    TDataSet *d = FCertificado->DtSet();
    if (d->State() != dsEdit && d->State() != dsInsert)
        FCertificado->Editar();
    FCertificado->Campo(QStringLiteral("NFE_CERTIFICADO_NRO_SERIE"))->SetAsString(lSerie);
    return true;
}
