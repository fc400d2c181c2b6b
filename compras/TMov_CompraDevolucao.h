#pragma once
#include "pedido/TMov_Pedido.h"

// A purchase return (PEDIDO of an order type of kind 3): created settled,
// numbered in the purchase series, and after each save it offers a credit with
// the supplier until one exists for it.
class TMov_CompraDevolucao : public TMov_Pedido {
public:
    using TMov_Pedido::TMov_Pedido;

    bool BloqueiaCredito() const { return FBloqueiaCredito; }
    void SetBloqueiaCredito(bool pValue) { FBloqueiaCredito = pValue; }

    void SendToDB() override;
    // Asks "Deseja gerar Crédito com o fornecedor?" (default no) when the return has no credit yet.
    void GerarCredito();

protected:
    void CreateBefore() override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;

private:
    bool FBloqueiaCredito = false;
};
