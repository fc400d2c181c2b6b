#pragma once
#include <QString>
#include <functional>

#include "TBaseSistema.h"

class TDataSet;

// The pictures of one product (PRODUTO_IMAGEM), owned by its TCad_Produto: each
// row keeps the picture 600 pixels wide, 100 wide and up to 1400 wide, and a
// bitmap copy of the standard one for display (FOTO_BITMAP, not stored).
class TCad_ProdutoImage : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Shown while a picture loads: a text, its step and the last step.
    using TProgresso = std::function<void(const QString &pTexto, int pPosicao, int pMaximo)>;

    bool Validar() const { return FValidar; }
    void SetValidar(bool pValue) { FValidar = pValue; }
    TProgresso OnProgresso;
    // Without an OnProgresso of its own, a loading picture reports to what this makes (the
    // screens set up a progress window; the layers without widgets leave it empty).
    static std::function<TProgresso()> &JanelaProgresso()
    {
        static std::function<TProgresso()> lFabrica;
        return lFabrica;
    }

    // The current row (in insert or edit) from the picture file pPath in its three sizes.
    void CarregaImagem(const QString &pPath);
    // The picture file pPath into the blob field pField of the current row.
    void CarregaImagem(const QString &pPath, const QString &pField);

    static constexpr int kLarguraPadrao = 600;
    static constexpr int kLarguraBaixa = 100;
    static constexpr int kLarguraAlta = 1400;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void FotoOnChange(TField *Sender);
    // Whether a picture narrower than the standard one is refused whatever its kind (not only PNG).
    virtual bool LarguraMinimaEmTodoFormato() const { return false; }

private:
    void Progresso(const QString &pTexto, int pPosicao);
    TProgresso FProgresso;  // the report of the picture loading now
    bool FValidar = true;
};

// The pictures of one grade (PRODUTO_GRADE_IMAGEM), owned by its TCad_ProdutoGrade
// and copied to the variants by UUID: a row always has one, and a picture of
// any kind narrower than the standard width is refused.
class TCad_ProdutoGradeImagem : public TCad_ProdutoImage {
public:
    using TCad_ProdutoImage::TCad_ProdutoImage;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    bool LarguraMinimaEmTodoFormato() const override { return true; }
};
