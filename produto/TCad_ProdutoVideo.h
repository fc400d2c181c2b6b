#pragma once
#include <QString>

#include "TBaseSistema.h"

class TDataSet;

// The videos of one product (PRODUTO_VIDEO), owned by its TCad_Produto: a title
// and the YouTube video id, typed or pasted as either address form.
class TCad_ProdutoVideo : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The id of a YouTube address; anything else is refused.
    static QString GetVideoID(const QString &pVideoURL);
    // The vendor's player page for the id.
    QString GetVideoURL(const QString &pVideoID) const;

    // The hosts of the vendor's player pages: deployment settings.
    static QString HostVideoProduto;
    static QString HostVideoGrade;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);
    // The table, its owner key and the player host: what a grade's videos change.
    virtual QString Tabela() const { return QStringLiteral("PRODUTO_VIDEO"); }
    virtual QString ChaveDono() const { return QStringLiteral("FK_PRODUTO"); }
    virtual QString Host() const { return HostVideoProduto; }
};

// The videos of one grade (PRODUTO_GRADE_VIDEO), owned by the grade entity.
class TCad_ProdutoGradeVideo : public TCad_ProdutoVideo {
public:
    using TCad_ProdutoVideo::TCad_ProdutoVideo;

protected:
    QString Tabela() const override { return QStringLiteral("PRODUTO_GRADE_VIDEO"); }
    QString ChaveDono() const override { return QStringLiteral("FK_PRODUTO_GRADE"); }
    QString Host() const override { return HostVideoGrade; }
};
