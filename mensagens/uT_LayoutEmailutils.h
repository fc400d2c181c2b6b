#pragma once
#include <QList>
#include <QString>

#include "TComponent.h"

class TAbsQuery;

// E-mail templates (EMAIL_TEMPLATE): a subject and a text with {{FIELD}}
// placeholders filled from the record a caller selected (the invoice being
// mailed), each value written as the catalogue says its tag is.
enum TEmailTemplate { TEmlTmpt_NFE = 0, TEmlTmpt_NFE_Boleto = 1 };
enum TEmailCampoTipo {
    TEmlCmpTp_String = 0,
    TEmlCmpTp_Integer = 1,
    TEmlCmpTp_Float = 2,
    TEmlCmpTp_Date = 3,
    TEmlCmpTp_DateTime = 4,
    TEmlCmpTp_Custom = 5
};

struct TEmailTemplateTag {
    QString Descricao;
    TEmailTemplate Tipo = TEmlTmpt_NFE;
    TEmailCampoTipo CampoTipo = TEmlCmpTp_String;
};

struct T_SubstituirCampos_Result {
    QString Assunto;
    QString Texto;
};

// The catalogue of tags a template of each kind offers, in insertion order.
class TOtr_LayoutEmail : public TComponent {
public:
    using TComponent::TComponent;
    void PopulaListagem();
    // The tags of one kind, each with its position in the whole catalogue (from 0).
    struct TLinha {
        int ID = 0;
        QString Descricao;
        TEmailCampoTipo CampoTipo = TEmlCmpTp_String;
    };
    QList<TLinha> ListaByTipo(TEmailTemplate pTipo) const;
    const QList<TEmailTemplateTag> &Listagem() const { return FRecListagem; }

private:
    QList<TEmailTemplateTag> FRecListagem;
};

class T_LayoutEmailutils {
public:
    T_LayoutEmailutils() = delete;
    // The template pLayout filled from pQuery's current row; both texts empty
    // when the template does not exist.
    static T_SubstituirCampos_Result SubstituirCampos(TAbsQuery *pQuery, qint32 pLayout);
    // One text filled from pQuery's row with the tags of pTags (the passes of SubstituirCampos).
    static QString Substituir(const QString &pTexto, TAbsQuery *pQuery, const QList<TOtr_LayoutEmail::TLinha> &pTags);
    // The public consultation pages of NF-e and SAT CF-e (settings with the public defaults).
    static QString EnderecoConsultaNFe();
    static QString EnderecoConsultaCFe();
    // The NFC-e consultation page of a state and environment, for the company's NF-e version.
    static QString EnderecoConsultaNFCe(const QString &pUF, bool pProducao, qint32 pEmpresaID);
};
