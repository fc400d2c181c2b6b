#pragma once
#include "TComponent.h"

class TCad_Produto;
class TCad_ProdutoCodigoBarra;
class TCad_ProdutoPreco;
class TCad_ProdutoFornecedor;
class TCad_ProdutoFiscal;
class TCad_ProdutoRTC;
class TCad_ProdutoEstoqueLocal;
class TCad_ProdutoInfoAdicionais;
class TCad_ProdutoComissao;
class TCad_CodigoBeneficio;
class TDataSet;

// Fills the caller's product entities with a copy of another product, as a new,
// unsaved product: no key, registration date and user, reference, barcode or
// values tied to other systems come along. Nothing is stored.
class TOtr_CopiaProduto : public TComponent {
public:
    using TComponent::TComponent;

    qint32 ProdutoID = 0;
    TCad_Produto *Cad_Produtos = nullptr;  // required
    TCad_ProdutoCodigoBarra *Cad_CodigoBarra = nullptr;
    TCad_ProdutoPreco *Cad_Preco = nullptr;
    TCad_ProdutoFornecedor *Cad_Fornecedor = nullptr;
    TCad_ProdutoFiscal *Cad_ProdutoFiscal = nullptr;
    TCad_ProdutoRTC *Cad_ProdutoRTC = nullptr;
    TCad_ProdutoEstoqueLocal *Cad_ProdutoEstoqueLocal = nullptr;  // not copied
    TCad_ProdutoInfoAdicionais *Cad_ProdutoInfoAdicionais = nullptr;
    TCad_ProdutoComissao *Cad_ProdutoComissao = nullptr;
    TCad_CodigoBeneficio *Cad_CodigoBeneficio = nullptr;

    void Executar();
    // The source product's fiscal rows onto the target's rows of the same groups,
    // keeping the target's ST, FCP and ICMS values; a group the target has no row
    // of is left out. Nothing is posted or stored: the caller does.
    void ExecutarFiscal();

    // Every field of pOrigem not named in pFora (upper case) goes by value to the
    // field of the same name in pDestino, its change handler detached meanwhile.
    static void CopiarCampos(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &pFora);
};
