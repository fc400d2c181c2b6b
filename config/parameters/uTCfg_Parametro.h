#pragma once
#include <QString>

#include "TBaseSistema.h"

class TField;

// The installation-wide parameters: the single PARAMETROS row (key 1) as the
// screens edit it, with the names its keys point at, the defaults of a new row,
// the rules that tie some fields together and the checks before a post. Flags
// and codes show and accept the words of uTCfg_ParametroTextos.
class TCfg_Parametro : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The picture operations write into the current row (in edit or insert).
    void CarregaImagemLogo(const QString &pArquivo);
    void CarregaImagem(const QString &pArquivo, const QString &pCampo);
    void CarregaImagemJPEG(const QString &pArquivo, const QString &pCampo);
    void CarregaImagemPrefeitura(const QString &pArquivo);
    void CarregaImagemBanner(const QString &pArquivo);
    void LimparDepartamentos();
    // The products whose barcode or reference equals a ticket number; the report
    // text, empty when none collides (the operator sees it or the all-clear).
    QString VerificarProduto();

    void FieldOnChange(TField *Sender) override;

    // The lookup (result) columns, in the order they were registered.
    static QStringList ColunasLookup();
    // The columns a new row receives a default for, in the order they are assigned.
    static QStringList ColunasComPadrao();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost();
    void DataSetNewRecord();
    void SepararFaixas();
    void JuntarFaixas();
    void Verificar();
    void FieldGetText(TField *Sender, QString &Text);
    void FieldSetText(TField *Sender, const QString &Text);
    bool Operando() const;
};
