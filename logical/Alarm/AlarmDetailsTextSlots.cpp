// The slots of the alarm-details record, one row per slot in slot order: the
// English source text and the initial text. The filling leaves the rows
// marked kNotFilled alone.

#include "logical/Alarm/AlarmTextSlot.h"

#include <iterator>

#include "logical/Alarm/AlarmTranslation.h"

namespace corvane {

const AlarmTextSlot kAlarmDetailsTextSlots[] = {
    // Face comparison labels.
    {"Similarity"},                 // 0
    {"Name"},                       // 1
    {"Province"},                   // 2
    {kNotFilled},                   // 3
    {"Date of Birth"},              // 4
    {"ID Type"},                    // 5
    {"ID No."},                     // 6
    {"Face Picture Library Name"},  // 7
    {"Threshold"},                  // 8
    {"Age"},                        // 9
    {kNotFilled},                   // 10
    {"Gender"},                     // 11

    // Human-body attributes.
    {"Backpack"},  // 12
    {"Carry"},     // 13
    {"Ride"},      // 14
    {"Mask"},      // 15
    {"Hat"},       // 16
    {"Sleeve"},    // 17
    {"Shorts"},    // 18
    {"Hair"},      // 19
    {"Yes"},       // 20
    {"No"},        // 21
    {"Long"},      // 22
    {"Short"},     // 23

    // ID types.
    {"ID Card"},     // 24
    {"Officer ID"},  // 25
    {kNotFilled},    // 26

    // Provinces and regions.
    {"Anhui"},        // 27
    {"Aomen"},        // 28
    {"Beijing"},      // 29
    {"Chongqing"},    // 30
    {"Fujian"},       // 31
    {"Gansu"},        // 32
    {"Guangdong"},    // 33
    {"Guangxi"},      // 34
    {"Guizhou"},      // 35
    {"Hainan"},       // 36
    {"Hebei"},        // 37
    {"Henan"},        // 38
    {"Helongjiang"},  // 39
    {"Hunan"},        // 40
    {"Hubei"},        // 41
    {"Jilin"},        // 42
    {"Jiangsu"},      // 43
    {"Jiangxi"},      // 44
    {"Liaoning"},     // 45
    {"Neimenggu"},    // 46
    {"Ningxia"},      // 47
    {"Qinghai"},      // 48
    {"Shandong"},     // 49
    {"Shanxi"},       // 50
    {"Shanxi3"},      // 51
    {"Shanghai"},     // 52
    {"Sichuan"},      // 53
    {"Taiwan"},       // 54
    {"Tianjing"},     // 55
    {"Xizang"},       // 56
    {"Xianggang"},    // 57
    {"Xingjiang"},    // 58
    {"Yunnan"},       // 59
    {"Zhejiang"},     // 60
    {kNotFilled},     // 61
    {"All"},          // 62

    // Age groups, gender, glasses, dwell and capture.
    {"Infant", kSameAsSource},         // 63
    {"Child", kSameAsSource},          // 64
    {"Teenage", "Youngster"},          // 65
    {"Adolescent", kSameAsSource},     // 66
    {"Youth", kSameAsSource},          // 67
    {"Prime", kSameAsSource},          // 68
    {"Middle-aged", "Midlife"},        // 69
    {"Midage", kSameAsSource},         // 70
    {"Elderly", "Old"},                // 71
    {"Age Group:"},                    // 72
    {"Male", kSameAsSource},           // 73
    {"Female", kSameAsSource},         // 74
    {"Wear Glasses", "Glasses"},       // 75
    {"No Glasses", "NoGlasses"},       // 76
    {"With Sunglasses"},               // 77
    {"Dwell Time", "StayDuration"},    // 78
    {"s", kSameAsSource},              // 79
    {"Capture Time", "Picture Time"},  // 80
    {"Face ID", kSameAsSource},        // 81
    {"Face Score", kSameAsSource},     // 82

    // Vehicles.
    {"Plate No", "Plate NO"},                   // 83
    {"Vehicle Color", kSameAsSource},           // 84
    {"Vehicle Type", kSameAsSource},            // 85
    {"Sence ID", kSameAsSource},                // 86
    {"Type", kSameAsSource},                    // 87
    {"Validity", kSameAsSource},                // 88
    {"Unknown", "UnSupport"},                   // 89
    {"White", kSameAsSource},                   // 90
    {"Silver", kSameAsSource},                  // 91
    {"Gray", kSameAsSource},                    // 92
    {"Black", kSameAsSource},                   // 93
    {"Red", kSameAsSource},                     // 94
    {"Blue", "Dark Blue"},                      // 95
    {"Blue", kSameAsSource},                    // 96
    {"Yellow", kSameAsSource},                  // 97
    {"Green", kSameAsSource},                   // 98
    {"Brown", kSameAsSource},                   // 99
    {"Pink", kSameAsSource},                    // 100
    {"Pupple", kSameAsSource},                  // 101
    {"Gray", "Dark Gray"},                      // 102
    {"Dark", kSameAsSource},                    // 103
    {"Light", kSameAsSource},                   // 104
    {"Other Type", kSameAsSource},              // 105
    {"Small Car", kSameAsSource},               // 106
    {"Biggar", kSameAsSource},                  // 107
    {"Bus", kSameAsSource},                     // 108
    {"Turck", kSameAsSource},                   // 109
    {"Car", kSameAsSource},                     // 110
    {"Mini Bus", "MiniBus"},                    // 111
    {"Small Truck", kSameAsSource},             // 112
    {"Pedestrian", "Human"},                    // 113
    {"Tumbrel", kSameAsSource},                 // 114
    {"Trike", kSameAsSource},                   // 115
    {"Motor Vehicle", kSameAsSource},           // 116
    {"Non-motor Vehicle", kSameAsSource},       // 117
    {"SUV/MPV", kSameAsSource, kUntranslated},  // 118
    {"Brand", kSameAsSource},                   // 119
    {"Direction", kSameAsSource},               // 120
    {"Reverse", kSameAsSource},                 // 121
    {"Forward", kSameAsSource},                 // 122
    {"Unknown", "UnKnown"},                     // 123
    {"Alarm Level:", "Alarm Level"},            // 124

    // Storage-device exceptions: components and states, then messages.
    {" temperature"},                                                     // 125
    {" fan"},                                                             // 126
    {" power"},                                                           // 127
    {"Chassis"},                                                          // 128
    {"Enclosure"},                                                        // 129
    {" CPU"},                                                             // 130
    {" system"},                                                          // 131
    {" IC"},                                                              // 132
    {" environment"},                                                     // 133
    {" memory"},                                                          // 134
    {" board"},                                                           // 135
    {" disk"},                                                            // 136
    {" is abnormal."},                                                    // 137
    {" is little high."},                                                 // 138
    {" is too high."},                                                    // 139
    {" is too low."},                                                     // 140
    {" power connection is bad or has bad."},                             // 141
    {" low speed."},                                                      // 142
    {" is abnormal."},                                                    // 143
    {"HDD lost."},                                                        // 144
    {"HDD warning."},                                                     // 145
    {"HDD bad."},                                                         // 146
    {"HDD broken."},                                                      // 147
    {"HDD location:"},                                                    // 148
    {"Insufficient memory."},                                             // 149
    {"DOM is full."},                                                     // 150
    {"DOM is abnormal"},                                                  // 151
    {"Raid reconstructed."},                                              // 152
    {"Raid demoted."},                                                    // 153
    {"Raid is disable."},                                                 // 154
    {"Raid name:"},                                                       // 155
    {"protocol is abnormal."},                                            // 156
    {"ISCSI is abnormal."},                                               // 157
    {"The ISCSI service currently open configuration inconsistencies."},  // 158
    {"Location:"},                                                        // 159
    {"FC is abnormal."},                                                  // 160
    {"The FC service currently open configuration inconsistencies."},     // 161
    {"Network speed is fast."},                                           // 162
    {"Ethernet port is not connected."},                                  // 163
    {"Network port name:"},                                               // 164
    {"Physical volume loss."},                                            // 165
    {"Physical volume name:"},                                            // 166
    {"Storage pool unmounted."},                                          // 167
    {"exception."},                                                       // 168
    {"Storage pool lost."},                                               // 169

    // Storage-device details reported by recorders.
    {"Start time of patrolling inspect"},         // 170
    {"End time of patrolling inspect"},           // 171
    {"IP address"},                               // 172
    {"Channel No."},                              // 173
    {"Encoder ID"},                               // 174
    {"Encoder name"},                             // 175
    {"Start time of video loss"},                 // 176
    {"End time of video loss"},                   // 177
    {"Number of lost video"},                     // 178
    {"Data writing in exception"},                // 179
    {"Network receiving exception"},              // 180
    {"Normal"},                                   // 181
    {"The usage situation alarm level"},          // 182
    {"AlarmCVRAutoRepairException"},              // 183
    {"Full HDD"},                                 // 184
    {"HDD exception"},                            // 185
    {"No valid lun"},                             // 186
    {"Video volume name"},                        // 187
    {"Video volume ID"},                          // 188
    {"The Second Private Volume Damaged Alarm"},  // 189
    {"CVR Server Exit Alarm"},                    // 190
    {"System Clock abnormal Alarm"},              // 191
    {"Recording Volume Too Low Alarm"},           // 192

    // Video-quality diagnosis.
    {"Blurred Image", kSameAsSource},        // 193
    {"Abnormal Brightness", kSameAsSource},  // 194
    {"Color Cast", kSameAsSource},           // 195
    {"Snow Noise", kSameAsSource},           // 196
    {"Stripe Noise", kSameAsSource},         // 197
    {"Frame Freeze", kSameAsSource},         // 198
    {"Signal Loss", kSameAsSource},          // 199
    {"PTZ Uncontrollable", kSameAsSource},   // 200
    {"Scene Change", kSameAsSource},         // 201
    {"Video Exception", kSameAsSource},      // 202
    {"Video Tampering", kSameAsSource},      // 203

    // Lamp states.
    {"Close", kSameAsSource},  // 204
    {"Open", kSameAsSource},   // 205

    // Disk states.
    {"Status", kSameAsSource},                        // 206
    {"Bad Sector Number", kSameAsSource},             // 207
    {"Abnormal Power Failure Times", kSameAsSource},  // 208
    {"Good", kSameAsSource},                          // 209
    {"Bad", kSameAsSource},                           // 210
    {"Damaged", kSameAsSource},                       // 211
    {"Unknown", "UnKnown"},                           // 212

    // Thermometry.
    {"Preset No.", kSameAsSource},                   // 213
    {"Region No.", kSameAsSource},                   // 214
    {"Pre-alarm", kSameAsSource},                    // 215
    {"Alarm", kSameAsSource},                        // 216
    {"Max. Temperature", kSameAsSource},             // 217
    {"Min. Temperature", kSameAsSource},             // 218
    {"Average Temperature", kSameAsSource},          // 219
    {"Temperature Difference", kSameAsSource},       // 220
    {"Less than", kSameAsSource},                    // 221
    {"More than", kSameAsSource},                    // 222
    {"Triggering Temperature", "Rule Temperature"},  // 223
    {"Current Temperature", kSameAsSource},          // 224
    {"Alarm Type", kSameAsSource},                   // 225
    {"Alarm Rule", kSameAsSource},                   // 226
    // Until filled, the degree Celsius and Fahrenheit signs in UTF-8, the toolkit's encoding.
    {"degreeC", "\xE2\x84\x83"},              // 227
    {"degreeF", "\xE2\x84\x89"},              // 228
    {"K", kSameAsSource},                     // 229
    {"Detection Type", kSameAsSource},        // 230
    {"Non-Body Thermometry", kSameAsSource},  // 231
    {"Body Thermometry", kSameAsSource},      // 232

    // Ship detection.
    {"Ship Length", kSameAsSource},      // 233
    {"Ship Height", kSameAsSource},      // 234
    {"Ship Width", kSameAsSource},       // 235
    {"Ship Speed", kSameAsSource},       // 236
    {kNotFilled, "Ship Direction"},      // 237
    {"Ship Number", "Ships Num"},        // 238
    {"Upside", kSameAsSource},           // 239
    {"Below", kSameAsSource},            // 240
    {"Left", kSameAsSource},             // 241
    {"Right", kSameAsSource},            // 242
    {"Ship Alarm Time", kSameAsSource},  // 243
    {"Ship Detection State"},            // 244
    {"Ship Crossing the line"},          // 245
    {"Ship Head Detect"},                // 246
    {"Ship Stern Detect"},               // 247
    {"Trigger LineID"},                  // 248

    // People counting and density.
    {"Number of People"},  // 249
    {"Density Level"},     // 250
    {"Custom Name"},       // 251
    {"Number of People"},  // 252
    {"Number of People"},  // 253

    // Separators: label to value, detail to detail.
    {":"},   // 254
    {", "},  // 255

    // Cluster storage.
    {"Used Space", "Current Capacity"},                       // 256
    {"Free Space", "Rest Capacity"},                          // 257
    {"Version", "Current Version"},                           // 258
    {"Number of Exceptional NVR", "Count"},                   // 259
    {"Exceptional Version", "Excption Version"},              // 260
    {"Configured Period", "User Config Storage Cycle"},       // 261
    {"Remaining Storage Period", "Estimated Storage Cycle"},  // 262
    {"Day", kSameAsSource},                                   // 263
    {"Total Capacity", kSameAsSource},                        // 264
    {"Quota Capacity", kSameAsSource},                        // 265

    // Countries.
    {"Country"},          // 266
    {"Aland (Finland)"},  // 267
    {"Ukraine"},          // 268
    {"Switzerland"},      // 269
    {"Spain"},            // 270
    {"Ireland"},          // 271
    {"Great Britain"},    // 272
    {"Netherlands"},      // 273
    {"Italy"},            // 274
    {"Germany"},          // 275
    {"France"},           // 276
    {"Poland"},           // 277
    {"Greece"},           // 278
    {"Hungary"},          // 279
    {"Macedonia"},        // 280
    {"Bulgaria"},         // 281
    {"Czech Republic"},   // 282
    {"Slovakia"},         // 283
    {"Croatia"},          // 284
    {"Austria"},          // 285
    {"Russia"},           // 286
    {"Israel"},           // 287
    {"Turkey"},           // 288
    {"Kyrgyzstan"},       // 289

    // Sort orders, regions, queues, targets.
    {"High to Low"},      // 290
    {"Low to High"},      // 291
    {"Region Name"},      // 292
    {"Region ID"},        // 293
    {"Queue Length"},     // 294
    {"Waiting Time"},     // 295
    {"Alarm Threshold"},  // 296
    {"Target ID"},        // 297

    // Face modelling.
    {"Modeling Status"},                   // 298
    {"Picture Quality"},                   // 299
    {"succeeded"},                         // 300
    {"insufficient system resources"},     // 301
    {"face detecting failed"},             // 302
    {"face modeling failed"},              // 303
    {"face grading failed"},               // 304
    {"feature points extracting failed"},  // 305
    {"feature analyzing failed"},          // 306
    {"other errors"},                      // 307
    {"DSP internal error"},                // 308
    {"low"},                               // 309
    {"medium"},                            // 310
    {"high"},                              // 311

    // Expressions, ethnic group, masks, target types.
    {"Smiling"},               // 312
    {"Ethnic"},                // 313
    {"Target Type"},           // 314
    {"Vehicle"},               // 315
    {"Human"},                 // 316
    {"No Facial Expression"},  // 317
    {"With Gauze Mask"},       // 318
    {"No Gauze Mask"},         // 319
    {"Angry"},                 // 320
    {"Sad"},                   // 321

};
static_assert(std::size(kAlarmDetailsTextSlots) == AlarmDetailsTranslation::kSlotCount, "one row per slot");

}  // namespace corvane
