#include "platform/methodlib/CPumpColumnSetupM48.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CPumpColumnSetupM48::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CPumpColumnSetupM48& r, CArchiveS& in) {
        r.m_nPosition = in.ReadInt32();
        r.m_fEquilibrationTime = in.ReadFloat();
        r.m_nSetTemperature = in.ReadInt32();
        r.m_nTemperatureLimit = in.ReadInt32();
    });
}

void CPumpColumnSetupM48::Store(CArchiveS& ar) const {
    ar.WriteInt32(m_nPosition);
    ar.WriteFloat(m_fEquilibrationTime);
    ar.WriteInt32(m_nSetTemperature);
    ar.WriteInt32(m_nTemperatureLimit);
}

void CPumpColumnSetupM48::Print(CGenericPrint& print) const {
    print.PrintLine("Column Set-up");
    CTextTable table;
    table.AddField("Position", ColumnPositionToString(m_nPosition));
    table.AddField("Equilibration time (min)", FormatFixed(m_fEquilibrationTime, 2));
    table.AddField("Set temperature (°C)", std::to_string(m_nSetTemperature));
    table.AddField("Temperature limit (+/- °C)", std::to_string(m_nTemperatureLimit));
    table.Print(print, "  ");
}

bool CPumpColumnSetupM48::operator==(const CPumpColumnSetupM48& other) const {
    return Tie() == other.Tie();
}
