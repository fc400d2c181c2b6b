#include "uTOtr_ControleEmpresa.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "TBaseDadosPadrao.h"
#include "TAbsDataBase.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "uT_SysCfgPadrao.h"

TOtr_ControleEmpresa::TOtr_ControleEmpresa(TComponent *pBtnEd_Empresa, QWidget *pNextFocus, QLabel *pLbl_Empresa)
    : TObjectComponent(pBtnEd_Empresa), FBtnEd_Empresa(pBtnEd_Empresa ? qobject_cast<QLineEdit *>(pBtnEd_Empresa->ComponentObject()) : nullptr),
      FNextFocus(pNextFocus), FLbl_Empresa(pLbl_Empresa)
{
}

qint32 TOtr_ControleEmpresa::GetEmpresa()
{
    const qint32 lEmpresa = SysCfgGeralPadrao().EmpresaId;
    if (FBtnEd_Empresa) {
        FBtnEd_Empresa->setText(QString::number(lEmpresa));
        if (FLbl_Empresa && TBaseDadosPadrao::BD() && TBaseDadosPadrao::BD()->Connected()) {
            const Variant lNome = TBaseDadosPadrao::BD()->GetLookup(Variant(lEmpresa), QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                                                    QStringLiteral("FANTASIA"), QStringLiteral("CHK_EMPRESA = 'S'"));
            if (!lNome.IsNull() && !lNome.IsEmpty() && !lNome.AsString().isEmpty())
                FLbl_Empresa->setText(lNome.AsString());
        }
    }
    return lEmpresa;
}

bool TOtr_ControleEmpresa::GetEnabled()
{
    const TSysCfgGeralPadrao c = SysCfgGeralPadrao();
    const bool r = c.EmpresaId == 0 || c.MultiEmpresa;
    if (FBtnEd_Empresa)
        FBtnEd_Empresa->setEnabled(r);
    return r;
}

void TOtr_ControleEmpresa::SetClear()
{
    const TSysCfgGeralPadrao c = SysCfgGeralPadrao();
    if (!c.MultiEmpresa)
        return;
    if (c.EmpresaId != 0) {
        GetEmpresa();
    } else {
        if (FBtnEd_Empresa)
            FBtnEd_Empresa->clear();
        if (FLbl_Empresa)
            FLbl_Empresa->clear();
    }
}

void TOtr_ControleEmpresa::SetFocus()
{
    const TSysCfgGeralPadrao c = SysCfgGeralPadrao();
    QWidget *lAlvo = (c.EmpresaId != 0 && !c.MultiEmpresa) ? FNextFocus.data() : FBtnEd_Empresa.data();
    TPZ_Interface::SetFocus(lAlvo);
}

void TFocusForcado::setFocusForcado(TForm *pForm)
{
    if (!pForm || pForm->FindComponent(QStringLiteral("FocusForcado1")))
        return;
    auto *h = new TOtr_FocusForcado(pForm);
    h->SetName(QStringLiteral("FocusForcado1"));
}

TOtr_FocusForcado::TOtr_FocusForcado(TComponent *AOwner) : TObjectComponent(AOwner) {}

void TOtr_FocusForcado::Focar(QWidget *pControle)
{
    if (!pControle)
        return;
    if (QWidget *j = pControle->window()) {
        j->raise();
        j->activateWindow();
        QApplication::setActiveWindow(j);
    }
    pControle->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}
