#include "links/forms/uT_LinkDynamicLabel.h"
#include "emission/forms/TfOtr_NotaFiscalEletronicaConsultaServico.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TControl.h"
#include "TPZ_Interface.h"
#include "uT_Dialogos.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaServico.h"
#include "enums/TProgressOperacao.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "consulta/TTextosChave.h"

TfOtr_NotaFiscalEletronicaConsultaServico *fOtr_NotaFiscalEletronicaConsultaServico = nullptr;

namespace {

constexpr TColor kAzul = 0xFF0000;   // clBlue, as $00BBGGRR
constexpr TColor kMarrom = 0x000080;  // clMaroon

constexpr TControleTela kControles[] = {
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "Empresa"},
    {.Nome = "Lbl_Empresa", .Tipo = TTipoControle::Rotulo, .Tamanho = 60, .MesmaLinha = true},
    {.Nome = "Mm_Status", .Tipo = TTipoControle::Memo, .Tamanho = 90, .SomenteLeitura = true},
};

// The company's name when it is a company; empty otherwise.
QString RazaoSocial(const QString &pId)
{
    return pId.trimmed().toInt() <= 0 ? QString() : TextosChave::EmpresaRazaoSocial(Variant(pId));
}

} // namespace

TfOtr_NotaFiscalEletronicaConsultaServico::TfOtr_NotaFiscalEletronicaConsultaServico(TComponent *AOwner)
    : TForm(AOwner),
      FConsultaServico(TBase::Create<TOtr_NotaFiscalEletronicaConsultaServico>(static_cast<TComponent *>(this), true)),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    setObjectName(QStringLiteral("fOtr_NotaFiscalEletronicaConsultaServico"));
    SetCaption(QStringLiteral("Consulta do Status do Servico da NFE"));
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Montar();
    if (QPlainTextEdit *m = Mm_Status()) {
        m->setReadOnly(true);
        // The memo fills the screen under the company's line.
        lLayout->addWidget(m, 1);
        if (auto *c = dynamic_cast<TControl *>(m)) {
            c->SetColor(clInfoBk);
            c->Atualizar();
        }
    }
    // The company's caption keeps the name the screen's layouts and permissions know it by.
    if (QLineEdit *e = BtnEd_Empresa())
        for (auto *l : findChildren<QLabel *>())
            if (l->buddy() == e || (l->text() == QLatin1String("Empresa") && l->objectName().isEmpty()))
                l->setObjectName(QStringLiteral("Lbl_14"));
    if (auto *e = dynamic_cast<TRzButtonEdit *>(BtnEd_Empresa())) {
        e->OnExit = [this](QObject *) { BtnEd_EmpresaExit(); };
        // The company's name opens its registry.
        TLinksBotaoEdit::setLink(dynamic_cast<TRzLabel *>(Lbl_Empresa()), e, RelDinTpLkp_Empresa);
    }
    FConsultaServico->FStatusAutomatico = [this](QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                                                 TProgressOperacao pOperacao) {
        AtualizaStatus(pSender, pMensagem, pPos, pMax, int(pOperacao));
    };
    OnKeyDown = [](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
    resize(760, 480);
    fOtr_NotaFiscalEletronicaConsultaServico = this;
}

TfOtr_NotaFiscalEletronicaConsultaServico::~TfOtr_NotaFiscalEletronicaConsultaServico()
{
    // The report event points at this screen: no tick may reach it while it goes.
    FConsultaServico->Timer()->stop();
    FConsultaServico->FStatusAutomatico = {};
    delete FConstrutor;
    if (fOtr_NotaFiscalEletronicaConsultaServico == this)
        fOtr_NotaFiscalEletronicaConsultaServico = nullptr;
}

QWidget *TfOtr_NotaFiscalEletronicaConsultaServico::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

QLineEdit *TfOtr_NotaFiscalEletronicaConsultaServico::BtnEd_Empresa() const
{
    return qobject_cast<QLineEdit *>(Controle(QStringLiteral("BtnEd_Empresa")));
}

QLabel *TfOtr_NotaFiscalEletronicaConsultaServico::Lbl_Empresa() const
{
    return qobject_cast<QLabel *>(Controle(QStringLiteral("Lbl_Empresa")));
}

QPlainTextEdit *TfOtr_NotaFiscalEletronicaConsultaServico::Mm_Status() const
{
    return qobject_cast<QPlainTextEdit *>(Controle(QStringLiteral("Mm_Status")));
}

void TfOtr_NotaFiscalEletronicaConsultaServico::DoShow()
{
    TForm::DoShow();
    TSysCfgGeral *lGeral = TSysCfgGlobals::ArvorePrincipal() ? GSysCfg()->Geral() : nullptr;
    if (QLineEdit *e = BtnEd_Empresa())
        e->setEnabled(lGeral && lGeral->MultiEmpresa);
    if (lGeral && lGeral->CfgDefault()->EmpresaId != 0 && BtnEd_Empresa()
        && BtnEd_Empresa()->text().trimmed().isEmpty()) {
        BtnEd_Empresa()->setText(QString::number(lGeral->CfgDefault()->EmpresaId));
        BtnEd_EmpresaExit();
    }
    // Once the window is up, whichever control activation chose.
    if (QPlainTextEdit *m = Mm_Status()) {
        m->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(0, m, [m] { m->setFocus(Qt::OtherFocusReason); });
    }
}

void TfOtr_NotaFiscalEletronicaConsultaServico::BtnEd_EmpresaExit()
{
    QLineEdit *e = BtnEd_Empresa();
    QLabel *l = Lbl_Empresa();
    if (!e || !l)
        return;
    const QString lRazao = RazaoSocial(e->text());
    if (lRazao.isEmpty()) {
        l->clear();
        e->clear();
        return;
    }
    l->setText(lRazao);
    FConsultaServico->SetEmpresaID(e->text().trimmed().toInt());
    FConsultaServico->SetModelo(TOtr_NotaFiscalEletronicaConsultaServico::kModeloNFe);
    FConsultaServico->GetServicoEmOperacao();
}

void TfOtr_NotaFiscalEletronicaConsultaServico::AtualizaStatus(QObject *, const QString &pMensagem, int, int, int)
{
    QPlainTextEdit *m = Mm_Status();
    if (!m)
        return;
    // The memo shows line breaks, not the report's carriage returns.
    QString lTexto = m->toPlainText() + QStringLiteral("\n") + pMensagem;
    lTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m->setPlainText(lTexto);
    if (auto *c = dynamic_cast<TControl *>(m)) {
        c->Font().SetColor(FConsultaServico->ServicoEmOperacao() ? kAzul : kMarrom);
        c->Atualizar();
    }
}
