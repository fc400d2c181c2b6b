#pragma once
#include "TField.h"
#include "TPZ_Imagem.h"

// A blob field as the picture routines of core see it.
class TCampoBlob final : public ICampoBlob {
public:
    explicit TCampoBlob(TField *pCampo) : FCampo(pCampo) {}
    bool IsNull() const override { return FCampo->IsNull(); }
    QByteArray AsBytes() const override { return FCampo->AsBytes(); }
    void LoadFromBytes(const QByteArray &pDados) override { FCampo->SetAsBytes(pDados); }

private:
    TField *FCampo;
};
