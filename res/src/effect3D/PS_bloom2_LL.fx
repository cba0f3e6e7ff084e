// A bloom of adjustable strength: "GSMD_Val" scales the light that the bright parts add.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float GSMD_Val;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    vec3 bright = max(c.rgb - vec3(0.5), vec3(0.0)) * 2.0;
    gl_FragColor = vec4(min(c.rgb + bright * GSMD_Val, vec3(1.0)), c.a);
}
