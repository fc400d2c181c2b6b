#include "principal/forms/if_AtualizacaoMeuSistema.h"

#include <QVBoxLayout>

#include "TDadosGerais.h"

TfOtr_AtualizacaoMeuSistema::TfOtr_AtualizacaoMeuSistema(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fOtr_AtualizacaoMeuSistema"));
    setObjectName(QStringLiteral("fOtr_AtualizacaoMeuSistema"));
    SetCaption(QStringLiteral("Meu Sistema"));
    auto *l = new QVBoxLayout(this);
    Lbl_Empresa = new TLabel(this, this);
    Lbl_Empresa->SetName(QStringLiteral("Lbl_Empresa"));
    Lbl_Empresa->setAlignment(Qt::AlignCenter);
    Lbl_Empresa->setStyleSheet(QStringLiteral("font-size: 20px; color: #1f3f6e;"));
    l->addStretch(1);
    l->addWidget(Lbl_Empresa);
    l->addStretch(1);
}

void TfOtr_AtualizacaoMeuSistema::Atualizar()
{
    Lbl_Empresa->setText(QStringLiteral("Zelnar Sistemas"));
}
